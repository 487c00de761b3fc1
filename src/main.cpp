#include "core/app/LinhaComando.h"
#include "core/app/SaidaPadrao.h"
#include "ui/app/MDIPrincipal.h"
#include "ui/app/Traducao.h"
#include "core/app/TextosPrincipal.h"
#include "core/common/CodigoPagina.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/PastasTrabalho.h"
#include "core/proposal/RascunhoProposta.h"
#include "ui/platform/Fontes.h"
#include "ui/platform/InteracaoQt.h"
#include "ui/platform/Preferencias.h"
#include "ui/proposal/DialogoFontesPrecos.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

namespace {

QStringList ArgumentosBrutos(int argc, char** argv)
{
    QStringList lista;
    for (int i = 1; i < argc; ++i) lista.append(QString::fromLocal8Bit(argv[i]));
    return lista;
}

// What the program answers without a window, in the console it was started from.
int Escreve(std::FILE* destino, const QString& texto, int status)
{
    SaidaPadrao::UsaConsoleDeQuemChamou();
    SaidaPadrao::EscreveBytesComoSao();
    SaidaPadrao::EscreveTexto(destino, texto);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // --help and --version need no display: answered before any window exists.
    const LinhaComando::Pedido bruto = LinhaComando::Le(ArgumentosBrutos(argc, argv));
    if (bruto.acao == LinhaComando::Acao::Ajuda) return Escreve(stdout, LinhaComando::TextoAjuda(), 0);
    if (bruto.acao == LinhaComando::Acao::Versao) return Escreve(stdout, LinhaComando::TextoVersao() + u'\n', 0);

    QApplication app(argc, argv);
    // What Qt left once it took its own options (-platform, -style, ...).
    const LinhaComando::Pedido pedido = LinhaComando::Le(QCoreApplication::arguments().mid(1));
    if (pedido.acao == LinhaComando::Acao::ErroDeUso)
        return Escreve(stderr, QStringLiteral("mero: ") + pedido.erro + u'\n' + LinhaComando::TextoAjuda(), 2);

    QApplication::setFont(Fontes::Padrao());
    QCoreApplication::setApplicationName(QStringLiteral("MERO"));
    QCoreApplication::setApplicationVersion(TextosPrincipal::Versao());
    QGuiApplication::setDesktopFileName(QStringLiteral("br.com.mero.cotacao"));
    const QString pastaExecutavel = QCoreApplication::applicationDirPath();
    InstalaTraducaoPortugues(app, PastasTrabalho::PastaRecursos(pastaExecutavel));
    QApplication::setWindowIcon(QIcon(PastasTrabalho::CaminhoIcone(pastaExecutavel)));
    // Without the files' code page nothing the program reads or writes would be right.
    if (const QString semCodigoPagina = CodigoPagina::Indisponivel(); !semCodigoPagina.isEmpty()) {
        InteracaoQt().Mensagem(semCodigoPagina, QStringLiteral("MERO"), Icone::Erro);
        return 1;
    }
    // An installed copy cannot write beside itself: its files go to the person's documents.
    const QString pastaTrabalho =
        PastasTrabalho::PastaDeTrabalho(pastaExecutavel, PastasTrabalho::PastaDocumentosDoUsuario());

    // The one state shared by the screens, for the whole run.
    IdentificacaoFornecedor identificacao;
    InteracaoQt interacao;
    // What the person's last runs left: folders, recent quotations, identification, places.
    Preferencias preferencias;
    interacao.DefinePreferencias(&preferencias);
    interacao.DefineEscolhaFontesPrecos(&DialogoFontesPrecos::Escolhe);
    MDIPrincipal principal(identificacao, interacao, pastaTrabalho);
    principal.DefinePreferencias(&preferencias);
    principal.DefinePastaExecutavel(pastaExecutavel);
    // The typed work survives a crash in the person's own data folder.
    principal.DefinePastaRascunhos(RascunhoProposta::PastaPadrao());
    interacao.DefineJanela(&principal);
    principal.MostraMaximizada();
    if (!pedido.arquivo.isEmpty()) principal.DefineArquivoInicial(QFileInfo(pedido.arquivo).absoluteFilePath());
    principal.AbreIdentificacao();
    return app.exec();
}
