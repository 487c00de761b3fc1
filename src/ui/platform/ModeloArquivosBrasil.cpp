/*
 * Sits between the file dialog and its QFileSystemModel and rewrites two columns of displayed
 * text, size and date, from the file model's raw values. Other roles and columns pass through
 * unchanged.
 */
#include "ModeloArquivosBrasil.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of QFileSystemModel.
constexpr int ColunaTamanho = 1;
constexpr int ColunaData = 3;

} // namespace

ModeloArquivosBrasil::ModeloArquivosBrasil(QObject* parent) : QIdentityProxyModel(parent) {}

QString ModeloArquivosBrasil::TextoTamanho(qint64 bytes)
{
    // The traditional format divides by 1024 but writes kB: 96,400 bytes give 94,1 kB.
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString ModeloArquivosBrasil::TextoData(const QDateTime& quando)
{
    // An invalid date gives an empty cell.
    return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

QVariant ModeloArquivosBrasil::data(const QModelIndex& indice, int papel) const
{
    if (papel == Qt::DisplayRole && (indice.column() == ColunaTamanho || indice.column() == ColunaData)) {
        if (const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            // The file model accepts only its own indexes, so the proxy's index is mapped back
            // first.
            const QModelIndex origem = mapToSource(indice);
            if (indice.column() == ColunaData) return TextoData(arquivos->lastModified(origem));
            // A folder has no size, as in the dialog itself.
            return arquivos->isDir(origem) ? QString() : TextoTamanho(arquivos->size(origem));
        }
    }
    return QIdentityProxyModel::data(indice, papel);
}
