/*
 * Gathers fixed-length records in m_bloco and passes them in blocks to a GravacaoSegura. Calls run
 * in the order Comeca, Acrescenta for each record, then Conclui or Prepara. A set m_arquivo means
 * that writing is under way; once a failure, Conclui, Prepara or Cancela has ended it, further
 * records are refused until Comeca runs again.
 */
#include "core/exchange/GravadorArquivoItens.h"

#include "core/exchange/RegistroItem.h"

#include "core/common/GravacaoConjunta.h"
#include "core/common/GravacaoSegura.h"

namespace {

// At 9640 bytes a record, a block holds 108 whole records, or 1,041,120 bytes.
constexpr qsizetype BytesPorBloco = 1 << 20;

} // namespace

GravadorArquivoItens::GravadorArquivoItens() = default;

GravadorArquivoItens::~GravadorArquivoItens()
{
    Cancela();
}

// Keeps the first message and drops the file, so later calls stop at the not-open check and their
// own message is ignored. The result is false in every case, which lets callers return it
// directly.
bool GravadorArquivoItens::Falha(const QString& erro)
{
    if (m_erro.isEmpty()) m_erro = erro;
    if (m_arquivo) m_arquivo->Cancela();
    m_arquivo.reset();
    m_bloco.clear();
    return false;
}

bool GravadorArquivoItens::Comeca(const QString& caminho, LayoutItem layout, bool substituiSomenteLeitura)
{
    const LayoutItem normal = layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual;
    const bool ok = Comeca(caminho, DescricaoDe(normal), substituiSomenteLeitura);
    // Set here because the other Comeca leaves m_layout alone, and Acrescenta compares it with the
    // layout of each RegistroItem.
    m_layout = normal;
    return ok;
}

bool GravadorArquivoItens::Comeca(const QString& caminho, DescricaoRegistro descricao, bool substituiSomenteLeitura)
{
    Cancela();
    m_erro.clear();
    m_registros = 0;
    m_caminho = caminho;
    m_descricao = descricao;

    // Must come before the block size is worked out, where a length of 0 would be a division by
    // zero.
    if (!descricao.Valida()) return Falha(QStringLiteral("Descrição de registro inválida."));

    m_arquivo = std::make_unique<GravacaoSegura>();
    if (!m_arquivo->Comeca(caminho, substituiSomenteLeitura)) return Falha(m_arquivo->Erro());
    // At least one record, so a record longer than a mebibyte still gets room for itself.
    const qsizetype porBloco = qMax<qsizetype>(1, BytesPorBloco / m_descricao.tamanho);
    m_bloco.clear();
    m_bloco.reserve(porBloco * m_descricao.tamanho);
    return true;
}

bool GravadorArquivoItens::EscreveBloco()
{
    if (m_bloco.isEmpty()) return true;
    if (!m_arquivo->Escreve(m_bloco)) return Falha(m_arquivo->Erro());
    m_bloco.resize(0); // keeps the room for the next block
    return true;
}

bool GravadorArquivoItens::Acrescenta(const RegistroItem& registro)
{
    if (!m_arquivo) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (registro.Layout() != m_layout)
        return Falha(QStringLiteral("Registro de %1 caracteres num arquivo de registros de %2.")
                         .arg(registro.TamRegistro())
                         .arg(TamRegistro(m_layout)));
    return Acrescenta(registro.Dados());
}

bool GravadorArquivoItens::Acrescenta(QByteArrayView dados)
{
    if (!m_arquivo) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (dados.size() != m_descricao.tamanho)
        return Falha(QStringLiteral("Registro de %1 caracteres num arquivo de registros de %2.")
                         .arg(dados.size())
                         .arg(m_descricao.tamanho));
    // The block is written before a record that would not fit, so it holds whole records and need
    // not grow. With just the reserved room for 9640-byte records, the 109th triggers the first
    // write.
    if (m_bloco.size() + dados.size() > m_bloco.capacity() && !EscreveBloco()) return false;
    m_bloco.append(dados.data(), dados.size());
    // Counts records accepted, including those still waiting in the block.
    ++m_registros;
    return true;
}

bool GravadorArquivoItens::Conclui()
{
    if (!m_arquivo) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (!EscreveBloco()) return false;
    const bool ok = m_arquivo->Conclui();
    // Copied first, because the reset destroys the object that holds the message.
    const QString erro = m_arquivo->Erro();
    m_arquivo.reset();
    m_bloco = QByteArray();
    return ok || Falha(erro);
}

bool GravadorArquivoItens::Prepara(GravacaoConjunta& conjunto, int ordem)
{
    if (!m_arquivo) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (!EscreveBloco()) return false;
    if (!m_arquivo->Prepara()) return Falha(m_arquivo->Erro());
    m_bloco = QByteArray();
    // Ownership passes to the set, so from here the set, not this writer, decides when the file
    // takes its place.
    if (!conjunto.Acolhe(std::move(m_arquivo), ordem)) return Falha(conjunto.Erro());
    return true;
}

void GravadorArquivoItens::Cancela()
{
    if (m_arquivo) m_arquivo->Cancela();
    m_arquivo.reset();
    m_bloco = QByteArray();
}
