// The fuzz check of the supplier registration file's reader (the target "arquivo_cadastro").
#include "ArquivosFuzz.h"
#include "Verificacoes.h"

#include "core/registration/ArquivoCadastro.h"
#include "core/registration/RegistroCadastro.h"
#include "core/exchange/LeitorArquivoItens.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryDir>

namespace Fuzz {

namespace {

const QTemporaryDir& Pasta()
{
    static const QTemporaryDir pasta = CriaPasta(QStringLiteral("mero-fuzz-cadastro"));
    return pasta;
}

QString Compara(const LeituraCadastro& a, const LeituraCadastro& b)
{
    if (a.desfecho != b.desfecho) return QStringLiteral("o desfecho difere entre o arquivo e o dispositivo");
    if (a.registros != b.registros || a.registrosLidos != b.registrosLidos)
        return QStringLiteral("a contagem difere entre o arquivo e o dispositivo");
    if (!(a.dados == b.dados)) return QStringLiteral("os dados diferem entre o arquivo e o dispositivo");
    return {};
}

// What the screen would show after reading back a file written from `dados`: the same
// supplier part (the UF of the state registration only with one) and the owners, but two
// neighbours of the same document and participation are one group, which keeps the first
// of them and holds the lines of business once for each.
DadosCadastro Esperado(const DadosCadastro& dados)
{
    DadosCadastro e = dados;
    if (AparaTexto(e.Fornecedor(CampoCadastro::InscricaoEstadual)).isEmpty())
        e.DefineFornecedor(CampoCadastro::UfInscricao, QString());
    e.proprietarios.clear();
    int ultimoGrupo = 1;
    for (const DadosSocio& s : dados.proprietarios) {
        if (!e.proprietarios.isEmpty() &&
            e.proprietarios.last().Campo(CampoCadastro::DocSocio) == s.Campo(CampoCadastro::DocSocio) &&
            e.proprietarios.last().Campo(CampoCadastro::TipoParticipacao) == s.Campo(CampoCadastro::TipoParticipacao)) {
            ++ultimoGrupo;
            continue;
        }
        e.proprietarios.append(s);
        ultimoGrupo = 1;
    }
    e.atividades.clear();
    for (int i = 0; i < ultimoGrupo; ++i) e.atividades += dados.atividades;
    return e;
}

} // namespace

QString VerificaArquivoCadastro(QByteArrayView entrada)
{
    if (!Pasta().isValid()) return QStringLiteral("sem pasta temporária");
    const QString caminho = Pasta().filePath(QStringLiteral("entrada.LCT"));
    if (!GravaEntrada(caminho, entrada)) return QStringLiteral("não gravou a entrada");

    const LeituraCadastro lida = LeDadosCadastro(caminho);
    QByteArray copia = entrada.toByteArray();
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    if (const QString d = Compara(lida, LeDadosCadastro(buffer)); !d.isEmpty()) return d;
    EhArquivoCadastro(caminho);

    if (lida.desfecho == LeituraCadastro::Desfecho::Falhou) return QStringLiteral("um arquivo comum não pôde ser lido: ") + lida.erro;
    if (lida.registros != LeitorArquivoItens::ContaRegistros(entrada.size(), TamRegistroCadastro))
        return QStringLiteral("%1 registros contados num arquivo de %2 bytes").arg(lida.registros).arg(entrada.size());
    const bool lido = lida.desfecho == LeituraCadastro::Desfecho::Lido;
    if (lido ? lida.registrosLidos != lida.registros : lida.registrosLidos >= lida.registros)
        return QStringLiteral("%1 de %2 registros lidos").arg(lida.registrosLidos).arg(lida.registros);
    if (lida.dados.atividades.size() > lida.registrosLidos || lida.dados.proprietarios.size() > lida.registrosLidos)
        return QStringLiteral("mais linhas que registros lidos");
    if (!lido) return {};

    // What was read writes a file that reads back as it was read.
    const GravacaoCadastro g = GravaDadosCadastro(Pasta().path(), QStringLiteral("gravado.LCT"), lida.dados);
    if (!g.ok) return QStringLiteral("o que foi lido não se grava: ") + g.erro;
    const LeituraCadastro relida = LeDadosCadastro(g.caminho);
    if (!relida.Ok()) return QStringLiteral("o arquivo gravado não se lê de volta");
    if (!(relida.dados == Esperado(lida.dados))) return QStringLiteral("o arquivo gravado volta diferente do que foi lido");
    return {};
}

} // namespace Fuzz
