/*
 * Keeps small pieces of state between runs as key/value pairs in one QSettings object, which each
 * instance owns for its lifetime. The fixed keys hold the recent list and the identification;
 * dialog folders and window geometry get a key per name, built by Chave. Writers store with few
 * checks, so the readers do the filtering: a stale folder, an incomplete identification or an
 * overlong list is dropped when read.
 */
#include "ui/platform/Preferencias.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// These names are the stored format: values saved under an old name are no longer found once it is
// changed.
const QString kRecentes = QStringLiteral("recentes/cotacoes");
const QString kNome = QStringLiteral("identificacao/nome");
const QString kTipo = QStringLiteral("identificacao/tipoDocumento");
const QString kDocumento = QStringLiteral("identificacao/documento");

// A kind or a window name as one settings key: '/' and '\' would open sub-groups.
QString Chave(const QString& grupo, const QString& nome, const QString& valor)
{
    // For example "a/b" in the group "dialogos" gives "dialogos/a_b/pasta". Names that differ only
    // in these characters share one key.
    QString limpo = nome;
    for (QChar& c : limpo)
        if (c == u'/' || c == u'\\') c = u'_';
    return grupo + u'/' + limpo + u'/' + valor;
}

// Paths compared as the file system names them, so one file is listed once.
QString Normaliza(const QString& caminho) { return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()); }

} // namespace

const QString Preferencias::DialogoCotacao = QStringLiteral("cotacao");

Preferencias::Preferencias()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("MERO"),
                                             QStringLiteral("MERO")))
{
}

Preferencias::Preferencias(const QString& arquivo) : m_settings(std::make_unique<QSettings>(arquivo, QSettings::IniFormat))
{
}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
Preferencias::~Preferencias() = default;

QString Preferencias::PastaDialogo(const QString& tipo, const QString& pastaPedida) const
{
    const QString pasta = m_settings->value(Chave(QStringLiteral("dialogos"), tipo, QStringLiteral("pasta"))).toString();
    const QString pedida = m_settings->value(Chave(QStringLiteral("dialogos"), tipo, QStringLiteral("pedida"))).toString();
    // Both sides have been through cleanPath, the stored one when it was written, so "/x/" still
    // matches "/x".
    if (pasta.isEmpty() || pedida != QDir::cleanPath(pastaPedida)) return QString();
    // A folder removed or on a drive no longer there gives way to the dialog's own start.
    return QFileInfo(pasta).isDir() ? pasta : QString();
}

void Preferencias::DefinePastaDialogo(const QString& tipo, const QString& pastaPedida, const QString& pasta)
{
    // The two values are a pair: PastaDialogo gives the folder back only if the second one
    // matches, so they must be written together.
    m_settings->setValue(Chave(QStringLiteral("dialogos"), tipo, QStringLiteral("pasta")), QDir::cleanPath(pasta));
    m_settings->setValue(Chave(QStringLiteral("dialogos"), tipo, QStringLiteral("pedida")), QDir::cleanPath(pastaPedida));
}

QStringList Preferencias::Recentes() const
{
    QStringList lista = m_settings->value(kRecentes).toStringList();
    lista.removeAll(QString());
    lista.removeDuplicates();
    return lista.mid(0, MaximoRecentes);
}

void Preferencias::AcrescentaRecente(const QString& caminho)
{
    if (caminho.isEmpty()) return;
    const QString novo = Normaliza(caminho);
    QStringList lista = Recentes();
    // Taking the path out first moves a reopened file to the front. With eight others listed,
    // prepending makes nine and the cut below drops the oldest.
    lista.removeAll(novo);
    lista.prepend(novo);
    m_settings->setValue(kRecentes, lista.mid(0, MaximoRecentes));
}

void Preferencias::RemoveRecente(const QString& caminho)
{
    QStringList lista = Recentes();
    // The path is tried as given and normalized, so an entry stored in either form goes out.
    lista.removeAll(caminho);
    lista.removeAll(Normaliza(caminho));
    m_settings->setValue(kRecentes, lista);
}

std::optional<IdentificacaoFornecedor> Preferencias::UltimaIdentificacao() const
{
    IdentificacaoFornecedor id;
    id.NomeFornecedor = m_settings->value(kNome).toString();
    id.TipoDocumento = m_settings->value(kTipo).toString();
    id.DocumentoFormatado = m_settings->value(kDocumento).toString();
    // All or nothing: a missing name or document, or a type other than "1" or "2", counts as no
    // identification.
    if (id.NomeFornecedor.isEmpty() || id.DocumentoFormatado.isEmpty()) return std::nullopt;
    if (id.TipoDocumento != QLatin1String("1") && id.TipoDocumento != QLatin1String("2")) return std::nullopt;
    return id;
}

void Preferencias::DefineUltimaIdentificacao(const IdentificacaoFornecedor& identificacao)
{
    m_settings->setValue(kNome, identificacao.NomeFornecedor);
    m_settings->setValue(kTipo, identificacao.TipoDocumento);
    m_settings->setValue(kDocumento, identificacao.DocumentoFormatado);
}

QByteArray Preferencias::Geometria(const QString& janela) const
{
    return m_settings->value(Chave(QStringLiteral("janelas"), janela, QStringLiteral("geometria"))).toByteArray();
}

void Preferencias::DefineGeometria(const QString& janela, const QByteArray& geometria)
{
    m_settings->setValue(Chave(QStringLiteral("janelas"), janela, QStringLiteral("geometria")), geometria);
}
