#pragma once

#include <QIdentityProxyModel>

// Qt's file dialog writes sizes and dates in the machine's locale (QLocale::system()), which
// is not Portuguese on many machines ("21 Dec 2026", "94.14 KiB" under LANG=C.UTF-8), whatever
// translation is loaded. Set on the dialog (QFileDialog::setProxyModel), this shows them the
// Brazilian way, "21/12/2026 12:24" and "94,1 kB", and leaves everything else to the dialog.
class ModeloArquivosBrasil final : public QIdentityProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeloArquivosBrasil)
public:
    explicit ModeloArquivosBrasil(QObject* parent = nullptr);

    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;

    static QString TextoTamanho(qint64 bytes);
    static QString TextoData(const QDateTime& quando);
};
