/*
 * Builds quotation records and whole files in either layout, saves them to a temporary folder, and
 * supplies a device whose reads break off at a chosen offset. Records are numbered from 1, and
 * their number goes into the codes and sequences, so a test can tell which record it got back.
 */
#include "CotacaoTeste.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace CotacaoTeste {

RegistroItem Registro(LayoutItem layout, int n, int lote)
{
    RegistroItem r(layout);
    r.Define(CampoItem::Chave, PrefixoChave);
    r.Define(CampoItem::CodItem, QStringLiteral("COD-%1").arg(n));
    if (lote > 0) r.Define(CampoItem::CodItemLote, QStringLiteral("LOTE-%1").arg(n));
    r.Define(CampoItem::Unidade, u"UNIDADE");
    r.Define(CampoItem::Descricao, QStringLiteral("Papel sulfite A4, 75 g/m², caixa com 10 resmas — item %1").arg(n));
    r.Define(CampoItem::Quantidade, u"10");
    r.Define(CampoItem::NomeCliente, u"Prefeitura Municipal de São João");
    r.Define(CampoItem::Observacoes, u"Entrega em até 30 dias.");
    // Lot zero is still written here as "0"; only the lot's item code is left out for it.
    r.Define(CampoItem::NumLote, QString::number(lote));
    r.Define(CampoItem::Sequencia, QString::number(n));
    r.Define(CampoItem::SeqRegistro, QString::number(n));
    r.Define(CampoItem::Marcador, u"#");
    return r;
}

QByteArray Arquivo(LayoutItem layout, int quantos)
{
    QByteArray b;
    for (int n = 1; n <= quantos; ++n) b += Registro(layout, n).Dados();
    return b;
}

QString Grava(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    // A failed open or a short write gives a null path.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return QString();
    return caminho;
}

DispositivoFalho::DispositivoFalho(QByteArray dados, qint64 falhaAPartirDe)
    : m_dados(std::move(dados)), m_falhaAPartirDe(falhaAPartirDe)
{
    // Unbuffered, so QIODevice does not read ahead and meet the failure before the caller's own
    // reads get there.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool DispositivoFalho::seek(qint64 posicao)
{
    m_posicao = posicao;
    return QIODevice::seek(posicao);
}

qint64 DispositivoFalho::readData(char* dados, qint64 maximo)
{
    if (m_posicao >= m_falhaAPartirDe) {
        setErrorString(QStringLiteral("erro de leitura simulado"));
        return -1;
    }
    // A read that crosses the failure offset comes back short: failing at 100, a request for 50 at
    // 90 yields 10 bytes, and the next one fails.
    const qint64 n = std::min({maximo, qint64(m_dados.size()) - m_posicao, m_falhaAPartirDe - m_posicao});
    if (n <= 0) return 0;
    memcpy(dados, m_dados.constData() + m_posicao, size_t(n));
    m_posicao += n;
    return n;
}

} // namespace CotacaoTeste
