#include "core/exchange/LeitorArquivoItens.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cstring>
#include <limits>

namespace {

// About a mebibyte of whole records: big enough that the system calls vanish from the
// cost, small enough to stay in the processor's cache while the records are copied out.
constexpr qint64 BytesPorBloco = 1 << 20;

} // namespace

LeitorArquivoItens::LeitorArquivoItens() = default;

LeitorArquivoItens::~LeitorArquivoItens()
{
    Fecha();
}

qint64 LeitorArquivoItens::ContaRegistros(qint64 tamanhoArquivo, int tamRegistro)
{
    if (tamRegistro <= 0 || tamanhoArquivo <= 0) return 1;
    const qint64 inteiros = tamanhoArquivo / tamRegistro;
    const qint64 resto = tamanhoArquivo % tamRegistro;
    qint64 total = inteiros;
    // Compared as 2·resto against the length, so no fraction is ever made.
    if (2 * resto > tamRegistro || (2 * resto == tamRegistro && inteiros % 2 == 1)) ++total;
    return total < 1 ? 1 : total;
}

bool LeitorArquivoItens::Falha(const QString& erro)
{
    m_erro = erro;
    return false;
}

bool LeitorArquivoItens::Abre(const QString& caminho, LayoutItem layout)
{
    m_layout = layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual;
    return Abre(caminho, DescricaoDe(m_layout));
}

bool LeitorArquivoItens::Abre(QIODevice* dispositivo, LayoutItem layout)
{
    m_layout = layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual;
    return Abre(dispositivo, DescricaoDe(m_layout));
}

bool LeitorArquivoItens::Abre(const QString& caminho, DescricaoRegistro descricao)
{
    Fecha();
    m_caminho = caminho;
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists())
        return Falha(QStringLiteral("O arquivo \"%1\" não foi encontrado.").arg(caminho));
    if (info.isDir())
        return Falha(QStringLiteral("\"%1\" é uma pasta, não um arquivo.").arg(caminho));
    // A pipe or a device would block the opening or never end: only plain files.
    if (!info.isFile())
        return Falha(QStringLiteral("\"%1\" não é um arquivo comum.").arg(caminho));
    auto arquivo = std::make_unique<QFile>(caminho);
    // Unbuffered: the blocks go straight from the system into our own buffer.
    if (!arquivo->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Falha(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                         .arg(caminho, arquivo->errorString()));
    m_proprio = std::move(arquivo);
    if (!Abre(m_proprio.get(), descricao)) {
        m_proprio.reset();
        return false;
    }
    // Where the map cannot be made the blocks are read as for any device.
    m_mapa.Mapeia(*m_proprio, m_tamanho);
    return true;
}

bool LeitorArquivoItens::Abre(QIODevice* dispositivo, DescricaoRegistro descricao)
{
    if (dispositivo != m_proprio.get()) {
        Fecha();
        m_caminho.clear();
    }
    m_erro.clear();
    if (!descricao.Valida()) return Falha(QStringLiteral("Descrição de registro inválida."));
    if (dispositivo == nullptr || !dispositivo->isOpen() || !dispositivo->isReadable())
        return Falha(QStringLiteral("O arquivo não está aberto para leitura."));
    if (dispositivo->isSequential())
        return Falha(QStringLiteral("O arquivo não permite acesso direto aos registros."));
    m_dispositivo = dispositivo;
    m_tamanho = qMax<qint64>(0, dispositivo->size());
    DefineDescricao(descricao);
    return true;
}

void LeitorArquivoItens::DefineLayout(LayoutItem layout)
{
    m_layout = layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual;
    DefineDescricao(DescricaoDe(m_layout));
}

void LeitorArquivoItens::DefineDescricao(DescricaoRegistro descricao)
{
    m_descricao = descricao;
    m_totRegistros = ContaRegistros(m_tamanho, TamRegistro());
    const qint64 porBloco = qMax<qint64>(1, BytesPorBloco / TamRegistro());
    m_registrosNoBloco = qMin(porBloco, m_totRegistros);
    m_primeiroDoBloco = 0;
    m_primeiroConferido = 0;
    m_bytesNoBloco = 0;
    m_erroNoBloco.clear();
}

void LeitorArquivoItens::Fecha()
{
    m_mapa.Desfaz();
    m_dispositivo = nullptr;
    m_proprio.reset();
    m_bloco = QByteArray();
    m_parcial = QByteArray();
    m_registro = QByteArray();
    m_primeiroDoBloco = 0;
    m_primeiroConferido = 0;
    m_bytesNoBloco = 0;
    m_erroNoBloco.clear();
    m_tamanho = 0;
    m_totRegistros = 0;
}

bool LeitorArquivoItens::CarregaBloco(qint64 n)
{
    m_primeiroDoBloco = 0;
    m_bytesNoBloco = 0;
    m_erroNoBloco.clear();
    const qint64 inicio = (n - 1) * TamRegistro();
    if (inicio >= m_tamanho) {
        // Wholly beyond the data counted at opening: nothing to read, all blanks.
        m_primeiroDoBloco = n;
        return true;
    }
    // The buffer is only made when blocks are read: a mapped pass never needs it.
    if (m_bloco.size() != m_registrosNoBloco * TamRegistro()) m_bloco.resize(m_registrosNoBloco * TamRegistro());
    if (m_dispositivo->pos() != inicio && !m_dispositivo->seek(inicio))
        return Falha(QStringLiteral("Não foi possível posicionar no registro %1 do arquivo \"%2\": %3")
                         .arg(n).arg(m_caminho, m_dispositivo->errorString()));
    const qint64 quer = qMin<qint64>(m_bloco.size(), m_tamanho - inicio);
    qint64 lidos = 0;
    while (lidos < quer) {
        const qint64 r = m_dispositivo->read(m_bloco.data() + lidos, quer - lidos);
        if (r < 0) {
            // The records read whole before the failure stay usable; the failure belongs
            // to the record it fell in.
            m_erroNoBloco = m_dispositivo->errorString();
            break;
        }
        if (r == 0) break; // the file got shorter since it was opened: the rest is blank
        lidos += r;
    }
    m_primeiroDoBloco = n;
    m_bytesNoBloco = lidos;
    return true;
}

void LeitorArquivoItens::DeixaMapa()
{
    m_mapa.Desfaz();
    m_primeiroDoBloco = 0;
    m_primeiroConferido = 0;
}

bool LeitorArquivoItens::ConfereMapa(qint64 n)
{
    if (m_primeiroConferido == 0 || n < m_primeiroConferido || n >= m_primeiroConferido + m_registrosNoBloco) {
        // Once per block of records, as often as the block reads ask the file: a file cut
        // shorter since it was opened is read from itself from here on.
        if (m_dispositivo->size() < m_tamanho) {
            DeixaMapa();
            return false;
        }
        m_primeiroConferido = n;
    }
    return true;
}

// The block of whole records from n copied out of the map into the block buffer in one
// guarded copy, so a pass over every record pays one copy per block and parses the copy,
// as it would parse a block read from the file. False when the file got shorter since it
// was opened or a page was lost under the copy: nothing of the block is then usable.
bool LeitorArquivoItens::CopiaBlocoDoMapa(qint64 n)
{
    m_primeiroDoBloco = 0;
    if (m_dispositivo->size() < m_tamanho) return false;
    const qint64 inicio = (n - 1) * TamRegistro();
    m_erroNoBloco.clear();
    if (inicio >= m_mapa.Tamanho()) {
        m_primeiroDoBloco = n;
        m_bytesNoBloco = 0;
        return true;
    }
    if (m_bloco.size() != m_registrosNoBloco * TamRegistro()) m_bloco.resize(m_registrosNoBloco * TamRegistro());
    const qint64 quer = qMin<qint64>(m_bloco.size(), m_mapa.Tamanho() - inicio);
    const MapaArquivo::Trecho trecho{inicio, quer, m_bloco.data()};
    if (!m_mapa.Copia(&trecho, 1)) return false;
    m_primeiroDoBloco = n;
    m_bytesNoBloco = quer;
    return true;
}

// Record n copied out of the map, whole or only the fields asked for; what lies beyond the
// mapped length reads as blanks. Empty when a page was lost during the copy.
QByteArrayView LeitorArquivoItens::CopiaDoMapa(qint64 n, const PosicaoCampo* campos, qsizetype quantos)
{
    constexpr qsizetype MaximoCampos = 8;
    const qint64 tam = TamRegistro();
    const qint64 deslocamento = (n - 1) * tam;
    const qint64 presentes = qBound<qint64>(0, m_mapa.Tamanho() - deslocamento, tam);
    if (m_registro.size() != tam) m_registro = QByteArray(tam, ' ');
    char* destino = m_registro.data();
    const PosicaoCampo inteiro{0, int(tam)};
    if (quantos == 0 || quantos > MaximoCampos) {
        campos = &inteiro;
        quantos = 1;
    }
    MapaArquivo::Trecho trechos[MaximoCampos];
    qsizetype copias = 0;
    for (qsizetype i = 0; i < quantos; ++i) {
        const qint64 inicio = qBound<qint64>(0, qint64(campos[i].inicio), tam);
        const qint64 largura = qBound<qint64>(0, qint64(campos[i].largura), tam - inicio);
        const qint64 daqui = qBound<qint64>(0, presentes - inicio, largura);
        if (daqui > 0) trechos[copias++] = {deslocamento + inicio, daqui, destino + inicio};
        // What the file does not reach is blank, as the padding of a field.
        if (daqui < largura) std::memset(destino + inicio + daqui, ' ', size_t(largura - daqui));
    }
    if (!m_mapa.Copia(trechos, copias)) return {};
    return QByteArrayView(m_registro.constData(), tam);
}

// A record cut short by the end of the data: what there is, then blanks.
QByteArrayView LeitorArquivoItens::Parcial(const char* dados, qint64 presentes)
{
    const qint64 tam = TamRegistro();
    m_parcial.resize(tam);
    presentes = qBound<qint64>(0, presentes, tam);
    if (presentes > 0) std::memcpy(m_parcial.data(), dados, size_t(presentes));
    std::memset(m_parcial.data() + presentes, ' ', size_t(tam - presentes));
    return m_parcial;
}

QByteArrayView LeitorArquivoItens::Vista(qint64 n)
{
    return Vista(n, nullptr, 0);
}

QByteArrayView LeitorArquivoItens::VistaDosCampos(qint64 n, std::initializer_list<PosicaoCampo> campos)
{
    return Vista(n, campos.begin(), qsizetype(campos.size()));
}

QByteArrayView LeitorArquivoItens::Vista(qint64 n, const PosicaoCampo* campos, qsizetype quantos)
{
    if (m_dispositivo == nullptr) {
        Falha(QStringLiteral("O arquivo não está aberto."));
        return {};
    }
    if (n < 1 || n > std::numeric_limits<qint64>::max() / TamRegistro()) {
        Falha(QStringLiteral("Registro %1 inexistente.").arg(n));
        return {};
    }
    const qint64 tam = TamRegistro();
    const bool noBloco = m_primeiroDoBloco != 0 && n >= m_primeiroDoBloco && n < m_primeiroDoBloco + m_registrosNoBloco;
    if (m_mapa.Mapeado() && quantos > 0 && ConfereMapa(n)) {
        const QByteArrayView v = CopiaDoMapa(n, campos, quantos);
        if (!v.isEmpty()) return v;
        // A page was lost under the copy; nothing of it was handed out. This record and
        // the ones after it are read from the file as it now is.
        DeixaMapa();
    } else if (m_mapa.Mapeado() && quantos == 0 && !noBloco && !CopiaBlocoDoMapa(n)) {
        DeixaMapa();
    }
    if (m_primeiroDoBloco == 0 || n < m_primeiroDoBloco || n >= m_primeiroDoBloco + m_registrosNoBloco) {
        if (!CarregaBloco(n)) return {};
    }
    const qint64 deslocamento = (n - m_primeiroDoBloco) * tam;
    if (deslocamento + tam <= m_bytesNoBloco) return QByteArrayView(m_bloco.constData() + deslocamento, tam);
    if (!m_erroNoBloco.isEmpty()) {
        Falha(QStringLiteral("Não foi possível ler o registro %1 do arquivo \"%2\": %3")
                  .arg(n)
                  .arg(m_caminho, m_erroNoBloco));
        m_primeiroDoBloco = 0; // asked again, the record is read again
        return {};
    }
    const qint64 presentes = m_bytesNoBloco - deslocamento;
    return Parcial(presentes > 0 ? m_bloco.constData() + deslocamento : nullptr, presentes);
}

bool LeitorArquivoItens::Le(qint64 n, RegistroItem& registro)
{
    if (m_descricao != DescricaoDe(m_layout))
        return Falha(QStringLiteral("O arquivo não é de registros de itens."));
    const QByteArrayView v = Vista(n);
    if (v.isEmpty()) return false;
    if (registro.Layout() != m_layout) registro = RegistroItem(m_layout);
    registro.DefineDados(v);
    return true;
}
