#include "core/exchange/GravadorArquivoItens.h"

#include "core/exchange/RegistroItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qsizetype BytesPorBloco = 1 << 20;

} // namespace

GravadorArquivoItens::GravadorArquivoItens() = default;

GravadorArquivoItens::~GravadorArquivoItens()
{
    Cancela();
}

bool GravadorArquivoItens::Falha(const QString& erro)
{
    if (m_erro.isEmpty()) m_erro = erro;
    if (m_arquivo) m_arquivo->cancelWriting();
    m_arquivo.reset();
    m_bloco.clear();
    return false;
}

bool GravadorArquivoItens::Comeca(const QString& caminho, LayoutItem layout, bool substituiSomenteLeitura)
{
    const LayoutItem normal = layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual;
    const bool ok = Comeca(caminho, DescricaoDe(normal), substituiSomenteLeitura);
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
    m_substituiSomenteLeitura = substituiSomenteLeitura;

    if (!descricao.Valida()) return Falha(QStringLiteral("Descrição de registro inválida."));

    const QFileInfo info(caminho);
    if (caminho.isEmpty() || info.fileName().isEmpty())
        return Falha(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(caminho));
    if (info.isDir())
        return Falha(QStringLiteral("Já existe uma pasta com o nome \"%1\".").arg(caminho));
    const QFileInfo pasta(info.absolutePath());
    if (!pasta.isDir())
        return Falha(QStringLiteral("A pasta \"%1\" não existe.").arg(QDir::toNativeSeparators(info.absolutePath())));

    m_arquivo = std::make_unique<QSaveFile>(caminho);
    // The old file's read-only mark would stop the save file at opening; the new file
    // only replaces it at Conclui(), so the old one is still whole if anything fails.
    QFile::Permissions antigas;
    const bool somenteLeitura = substituiSomenteLeitura && info.exists() && !info.isWritable();
    if (somenteLeitura) {
        antigas = QFile::permissions(caminho);
        QFile::setPermissions(caminho, antigas | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    // Unbuffered: the blocks are gathered here, whole records only, and go to the system as they are.
    const bool aberto = m_arquivo->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (somenteLeitura) QFile::setPermissions(caminho, antigas);
    if (!aberto)
        return Falha(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                         .arg(QDir::toNativeSeparators(caminho), m_arquivo->errorString()));
    const qsizetype porBloco = qMax<qsizetype>(1, BytesPorBloco / m_descricao.tamanho);
    m_bloco.clear();
    m_bloco.reserve(porBloco * m_descricao.tamanho);
    return true;
}

bool GravadorArquivoItens::EscreveBloco()
{
    if (m_bloco.isEmpty()) return true;
    if (m_arquivo->write(m_bloco.constData(), m_bloco.size()) != m_bloco.size())
        return Falha(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                         .arg(QDir::toNativeSeparators(m_caminho), m_arquivo->errorString()));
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
    if (m_bloco.size() + dados.size() > m_bloco.capacity() && !EscreveBloco()) return false;
    m_bloco.append(dados.data(), dados.size());
    ++m_registros;
    return true;
}

bool GravadorArquivoItens::Conclui()
{
    if (!m_arquivo) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (!EscreveBloco()) return false;
    QFile::Permissions antigas;
    const QFileInfo info(m_caminho);
    const bool somenteLeitura = m_substituiSomenteLeitura && info.exists() && !info.isWritable();
    if (somenteLeitura) {
        antigas = QFile::permissions(m_caminho);
        QFile::setPermissions(m_caminho, antigas | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    const bool ok = m_arquivo->commit();
    const QString erro = m_arquivo->errorString();
    m_arquivo.reset();
    m_bloco = QByteArray();
    if (!ok) {
        if (somenteLeitura) QFile::setPermissions(m_caminho, antigas);
        return Falha(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                         .arg(QDir::toNativeSeparators(m_caminho), erro));
    }
    return true;
}

void GravadorArquivoItens::Cancela()
{
    if (m_arquivo) m_arquivo->cancelWriting();
    m_arquivo.reset();
    m_bloco = QByteArray();
}
