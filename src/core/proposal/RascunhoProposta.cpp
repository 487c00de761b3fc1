#include "core/proposal/RascunhoProposta.h"

#include "core/common/GravacaoSegura.h"
#include "core/exchange/CampoItem.h"
#include "core/proposal/AnexoArquivo.h"
#include "core/proposal/TextosRascunho.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr qint64 MenorReescrita = qint64(64) << 10;

} // namespace

RascunhoProposta::RascunhoProposta(QString pasta, Relogio relogio)
    : m_pasta(std::move(pasta)), m_relogio(std::move(relogio))
{
}

RascunhoProposta::~RascunhoProposta() = default;

QString RascunhoProposta::PastaPadrao()
{
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dados.isEmpty() ? QString() : QDir(dados).filePath(QStringLiteral("rascunhos"));
}

qint64 RascunhoProposta::Agora() const
{
    return m_relogio ? m_relogio() : QDateTime::currentMSecsSinceEpoch();
}

QString RascunhoProposta::Caminho() const
{
    return m_chave && !m_pasta.isEmpty() ? QDir(m_pasta).filePath(m_chave->NomeArquivo()) : QString();
}

const JornalRascunho::Leitura& RascunhoProposta::Abre(const ChaveRascunho& chave)
{
    m_chave = chave;
    m_leitura = {};
    m_estado = {};
    m_tamanho = -1;
    m_reescritas = 0;
    m_erro.clear();
    m_instanteCabecalho = 0;

    const QString caminho = Caminho();
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists()) {
        m_tamanho = 0; // nothing there: the first change creates it
    } else if (!GravacaoSegura::RecusaDestino(caminho).isEmpty()) {
        m_leitura.situacao = JornalRascunho::Situacao::Corrompido;
        m_leitura.linhaCorrompida = 1;
    } else {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            m_leitura.situacao = JornalRascunho::Situacao::Corrompido;
            m_leitura.linhaCorrompida = 1;
            m_erro = arquivo.errorString();
        } else {
            // The size first: the buffer is made for what is there, never for the limit. One
            // byte past the limit is enough for the reader to refuse it.
            const qint64 tamanho = qMin(arquivo.size(), JornalRascunho::TamanhoMaximo + 1);
            const QByteArray bytes = arquivo.read(tamanho);
            m_leitura = JornalRascunho::Le(bytes, chave);
            m_estado = m_leitura.estado;
            // Appending goes on only after a journal of this file read to its last byte.
            if (m_leitura.bytesLidos > 0 && m_leitura.bytesLidos == bytes.size() && arquivo.atEnd())
                m_tamanho = m_leitura.bytesLidos;
        }
    }
    m_proximaConferencia = std::max(MenorReescrita, 4 * std::max<qint64>(m_tamanho, 0));
    return m_leitura;
}

void RascunhoProposta::Fecha()
{
    m_chave.reset();
    m_leitura = {};
    m_estado = {};
    m_tamanho = -1;
}

bool RascunhoProposta::Descarta()
{
    if (!m_chave) return true;
    m_estado = {};
    m_erro.clear();
    QString erro;
    const QString caminho = Caminho();
    if (!caminho.isEmpty() && QFileInfo::exists(caminho) && !GravacaoSegura::Apaga(caminho, &erro)) {
        m_tamanho = -1;
        m_erro = erro;
        return false;
    }
    m_tamanho = 0;
    m_proximaConferencia = MenorReescrita;
    return true;
}

// The drafts hold the personal data typed (bank account, the representative's CPF): their
// folder is the user's alone, whatever the system makes a new folder.
bool RascunhoProposta::CriaPasta()
{
    if (QFileInfo(m_pasta).isDir()) return true;
    if (!QDir().mkpath(m_pasta))
        return Falha(QStringLiteral("a pasta \"%1\" não pôde ser criada").arg(QDir::toNativeSeparators(m_pasta)));
    QFile::setPermissions(m_pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool RascunhoProposta::Falha(const QString& motivo)
{
    // The change is held but not on the disk, and part of it may be: the next one that can
    // be written writes the whole draft.
    m_tamanho = -1;
    m_erro = TextosRascunho::NaoGuardou(motivo);
    return false;
}

bool RascunhoProposta::ReescreveTudo(QByteArray tudo)
{
    if (m_instanteCabecalho == 0) m_instanteCabecalho = Agora();
    if (tudo.isEmpty()) tudo = JornalRascunho::Completo(*m_chave, m_estado, m_instanteCabecalho);
    QString erro;
    if (!CriaPasta()) return false;
    if (!GravacaoSegura::Grava(Caminho(), tudo, &erro)) {
        m_tamanho = -1;
        m_erro = erro;
        return false;
    }
    m_tamanho = tudo.size();
    m_proximaConferencia = std::max(MenorReescrita, 4 * m_tamanho);
    ++m_reescritas;
    return true;
}

// `linhas` are already applied to m_estado: written after the journal, or the whole journal
// written again when it cannot simply take them.
bool RascunhoProposta::Grava(const QByteArray& linhas, bool sincroniza)
{
    if (!m_chave) return true; // no quotation open: nothing to keep
    if (m_pasta.isEmpty()) return Falha(QStringLiteral("o sistema não indicou uma pasta de dados do usuário"));
    m_erro.clear();
    if (m_tamanho >= 0) {
        QByteArray bytes;
        if (m_tamanho == 0) {
            if (!CriaPasta()) return false;
            m_instanteCabecalho = Agora();
            bytes = JornalRascunho::Cabecalho(*m_chave, m_instanteCabecalho);
        }
        bytes.append(linhas);
        const AnexoArquivo::Resultado r = AnexoArquivo::Anexa(Caminho(), bytes, m_tamanho, sincroniza);
        if (r.desfecho == AnexoArquivo::Desfecho::Falhou) return Falha(GravacaoSegura::DescreveErroSistema(r.erro));
        if (r.desfecho == AnexoArquivo::Desfecho::Anexado) {
            m_tamanho += bytes.size();
            if (m_tamanho < m_proximaConferencia) return true;
            // Weighed only each time the journal has grown fourfold, so that making the whole
            // draft is spread over thousands of changes; the one change that finds the journal
            // twice the draft pays for writing it whole (BenchRascunho: ReescritaCompleta).
            QByteArray compacto = JornalRascunho::Completo(*m_chave, m_estado, m_instanteCabecalho);
            if (m_tamanho < 2 * compacto.size()) {
                m_proximaConferencia = 4 * m_tamanho;
                return true;
            }
            return ReescreveTudo(std::move(compacto));
        }
        // Diferente: someone else's bytes are there; the draft is written whole instead.
    }
    return ReescreveTudo({});
}

bool RascunhoProposta::Recusa(const QString& porque)
{
    // A caller's mistake, refused: written, it would make the journal unreadable from that
    // line on.
    m_erro = TextosRascunho::NaoGuardou(porque);
    return false;
}

bool RascunhoProposta::RegistroValido(qint64 registro) const
{
    return m_chave && registro >= 1 && registro <= m_chave->tamanho / TamRegistroAntigo;
}

bool RascunhoProposta::AnotaItem(int registro, std::optional<QString> valor, std::optional<QString> marca)
{
    const AlteracaoItem alteracao{registro, std::move(valor), std::move(marca)};
    return AnotaItens(std::span(&alteracao, 1));
}

bool RascunhoProposta::AnotaItens(std::span<const AlteracaoItem> alteracoes)
{
    if (!m_chave) return true;
    std::vector<AlteracaoItem> mudancas;
    mudancas.reserve(alteracoes.size());
    for (const AlteracaoItem& a : alteracoes) {
        if (!RegistroValido(a.registro))
            return Recusa(QStringLiteral("o item do registro %1 não é deste arquivo").arg(a.registro));
        if (a.valor || a.marca) mudancas.push_back(a); // one that names no text changes nothing
    }
    if (mudancas.empty()) return true;
    const qint64 instante = Agora();
    for (const AlteracaoItem& a : mudancas) m_estado.AplicaItem(a, instante);
    return Grava(JornalRascunho::LinhasItens(mudancas, instante), mudancas.size() > 1);
}

bool RascunhoProposta::AnotaLote(LoteRascunho lote)
{
    if (!m_chave) return true;
    qint64 itensEmLotes = qint64(lote.itens.size());
    for (const auto& [numero, outro] : m_estado.lotes)
        if (numero != lote.lote) itensEmLotes += qint64(outro.itens.size());
    bool valido = RegistroValido(lote.lote) && itensEmLotes <= m_chave->tamanho / TamRegistroAntigo;
    for (const ItemLoteRascunho& item : lote.itens) valido = valido && RegistroValido(item.registro);
    if (!valido) return Recusa(QStringLiteral("o lote %1 não é deste arquivo").arg(lote.lote));
    lote.instante = Agora();
    const QByteArray linha = JornalRascunho::LinhaLote(lote);
    m_estado.AplicaLote(lote);
    return Grava(linha, true);
}

bool RascunhoProposta::AnotaItensDescartados(std::span<const int> registros)
{
    if (!m_chave) return true;
    for (const int registro : registros)
        if (!RegistroValido(registro)) return Recusa(QStringLiteral("o item do registro %1 não é deste arquivo").arg(registro));
    const qint64 instante = Agora();
    m_estado.AplicaItensDescartados(registros, instante);
    return Grava(JornalRascunho::LinhaItensDescartados(registros, instante), true);
}

bool RascunhoProposta::AnotaValidade(const QString& texto)
{
    if (!m_chave) return true;
    const qint64 instante = Agora();
    m_estado.AplicaValidade(texto, instante);
    return Grava(JornalRascunho::LinhaValidade(texto, instante), false);
}

bool RascunhoProposta::AnotaDadosPessoais(const std::map<QString, QString>& campos)
{
    if (!m_chave) return true;
    for (const auto& [nome, texto] : campos)
        if (nome.isEmpty()) return Recusa(QStringLiteral("um campo dos dados pessoais não tem nome"));
    const qint64 instante = Agora();
    m_estado.AplicaDadosPessoais(campos, instante);
    return Grava(JornalRascunho::LinhaDadosPessoais(campos, instante), true);
}
