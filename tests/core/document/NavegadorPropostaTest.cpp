// The proposal page is a web page: this test opens one in a real browser, headless Debian
// chromium, and checks what the browser made of it — the item table's rows and cells as
// parsed, and the stylesheet's rules applied to them. A missing chromium fails the test.
#include "AmostraProposta.h"
#include "InteracaoRoteirizada.h"
#include "LeituraPagina.h"

#include "core/document/FolhaEstilo.h"
#include "core/document/GeracaoDocumento.h"
#include "core/proposal/PublicacaoDocumento.h"
#include "core/proposal/PreparoDocumento.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A page of our own beside the proposal: it loads PROPOSTA.HTML in a frame and writes what
// the browser computed into its own DOM, which --dump-dom then prints.
constexpr const char* PaginaVerificacao = R"(<!doctype html><html><body><pre id='resultado'>sem resultado</pre>
<iframe id='pagina' src='PROPOSTA.HTML' width='1200' height='900'></iframe>
<script>
document.getElementById('pagina').onload = function () {
  var r = [];
  try {
    var d = this.contentDocument, w = d.defaultView;
    var linhas = d.querySelectorAll('table tbody tr');
    r.push('fundo=' + w.getComputedStyle(linhas[0].cells[0]).backgroundColor);
    r.push('alinhamento=' + w.getComputedStyle(linhas[0].cells[2]).verticalAlign);
    r.push('espaco=' + w.getComputedStyle(linhas[1].cells[2]).paddingTop);
    r.push('fonte=' + w.getComputedStyle(d.body).fontSize);
    r.push('titulo=' + d.querySelector('h3').textContent.trim());
    r.push('total=' + d.querySelector('.col-md-4').textContent.trim());
    for (var i = 0; i < linhas.length; i++)
      r.push(Array.prototype.map.call(linhas[i].cells, function (c) { return c.textContent.trim(); }).join('|'));
  } catch (e) { r.push('erro=' + e); }
  document.getElementById('resultado').textContent = r.join('\n');
};
</script></body></html>
)";

QString DesfazEntidades(QString s)
{
    return s.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
}

// Runs chromium on the verification page and returns its result lines, or a failure text
// as the only line.
QStringList AbreNoChromium(const QString& chromium, const QString& pasta)
{
    QTemporaryDir perfil;
    QStringList argumentos{u"--headless"_s,
                           u"--disable-gpu"_s,
                           u"--no-first-run"_s,
                           u"--disable-background-networking"_s,
                           u"--disable-component-update"_s,
                           u"--disable-sync"_s,
                           u"--allow-file-access-from-files"_s,
                           u"--user-data-dir="_s + perfil.path()};
    // The sandbox refuses to start as root; everywhere else it stays on.
    if (geteuid() == 0) argumentos << u"--no-sandbox"_s;
    argumentos << u"--dump-dom"_s << QUrl::fromLocalFile(QDir(pasta).filePath(u"verifica.html"_s)).toString();

    QProcess processo;
    processo.start(chromium, argumentos);
    if (!processo.waitForStarted(10000)) return {u"erro=chromium did not start"_s};
    if (!processo.waitForFinished(90000)) {
        processo.kill();
        processo.waitForFinished(5000);
        return {u"erro=chromium did not finish within 90 s"_s};
    }
    const QString dom = QString::fromUtf8(processo.readAllStandardOutput());
    const auto m
        = QRegularExpression(u"<pre id=\"resultado\">(.*?)</pre>"_s, QRegularExpression::DotMatchesEverythingOption)
              .match(dom);
    if (!m.hasMatch()) return {u"erro=no result in the DOM: "_s + dom.left(300)};
    return DesfazEntidades(m.captured(1)).split(u'\n');
}

TEST(NavegadorProposta, ChromiumMostraAsLinhasDaTabelaComAFolhaDeEstiloAplicada)
{
    const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
    ASSERT_FALSE(chromium.isEmpty()) << "headless chromium is required (scripts/dependencias.sh installs it)";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());

    auto itens = AmostraProposta::GradeItens();
    auto oculta = AmostraProposta::GradeOculta();
    itens->AdicionaLinha({u"K"_s, u"1"_s, u"1000"_s, u"UN"_s, u"Caneta <azul> & preta, ponta média"_s, u"10,0000"_s,
                          u"0,5000"_s, u"BIC"_s, u"5,0000"_s, QString(), u"1"_s});
    itens->AdicionaLinha({u"K"_s, u"2"_s, u"1001"_s, u"RS"_s, u"Papel A4 75 g/m²"_s, u"1,0000"_s, u"2,2500"_s, u""_s,
                          u"2,2500"_s, QString(), u"2"_s});
    DadosDocumentoProposta dados = AmostraProposta::Dados();
    dados.Txt_Nome = u"PREFEITURA MUNICIPAL DE SÃO JOÃO"_s;
    InteracaoRoteirizada interacao;
    PreparoDocumento::Itens(*itens);
    GeraDocumentoProposta(*itens, *oculta, false, dados, pasta.path(), interacao);
    ASSERT_TRUE(interacao.mensagens.isEmpty());
    QFile verifica(QDir(pasta.path()).filePath(u"verifica.html"_s));
    ASSERT_TRUE(verifica.open(QIODevice::WriteOnly));
    verifica.write(PaginaVerificacao);
    verifica.close();

    const QStringList comFolha = AbreNoChromium(chromium, pasta.path());

    const QStringList linhasTabela{
        u"Seq.|Código|Descrição|Marca|Un|Quantidade|Valor Unitário|Valor Total"_s,
        u"1|1000|Caneta <azul> & preta, ponta média|BIC|UN|10,0000|0,5000|5,0000"_s,
        u"2|1001|Papel A4 75 g/m²|.|RS|1,0000|2,2500|2,2500"_s,
    };
    // The info row background, the condensed cells' padding, the added rule's middle alignment
    // over the table's top (the header cells carry no valign of their own) and the 14px text.
    EXPECT_EQ(Std(comFolha),
              Std(QStringList{u"fundo=rgb(217, 237, 247)"_s, u"alinhamento=middle"_s, u"espaco=5px"_s, u"fonte=14px"_s,
                              u"titulo=PREFEITURA MUNICIPAL DE SÃO JOÃO"_s, u"total=Valor Total: R$ 7,250"_s}
                  + linhasTabela));

    // Without the stylesheet the same rows show with none of its rules: the checks above see it.
    ASSERT_TRUE(QFile::remove(QDir(pasta.path()).filePath(QString::fromUtf16(NomeFolhaEstilo))));
    const QStringList semFolha = AbreNoChromium(chromium, pasta.path());
    EXPECT_EQ(Std(semFolha.mid(0, 4)),
              Std(QStringList{u"fundo=rgba(0, 0, 0, 0)"_s, u"alinhamento=middle"_s, u"espaco=1px"_s, u"fonte=16px"_s}));
    EXPECT_EQ(Std(semFolha.mid(6)), Std(linhasTabela));
}

} // namespace
