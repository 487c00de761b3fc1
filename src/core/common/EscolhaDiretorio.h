#pragma once

#include "core/common/Interacao.h"

#include <QHash>
#include <QString>
#include <QStringView>

inline constexpr QStringView TextoParticaoInvalida = u"Partição inválida.";

// What the drive-and-folder panel holds: the drive (volume root) chosen in its drive list
// and the folder its folder list shows. Each drive remembers the last folder shown on it,
// so going back to a drive shows that folder again, as the drive lists of the screens do.
class EscolhaDiretorio final {
public:
    explicit EscolhaDiretorio(Interacao& interacao);

    const QString& Unidade() const { return m_unidade; }
    const QString& Pasta() const { return m_pasta; }

    // The folder list moves to `pasta`; the drive follows it.
    void DefinePasta(const QString& pasta);

    // A drive chosen in the drive list. The drive is kept in any case; when it cannot be
    // read, "Partição inválida." is shown and the folder stays where it was (false).
    bool MudaUnidade(const QString& raiz);

    // True when `raiz` is the root of a mounted volume that is ready and can be read.
    static bool UnidadeLegivel(const QString& raiz);
    // The root of the volume that holds `pasta`.
    static QString UnidadeDe(const QString& pasta);

private:
    Interacao& m_interacao;
    QString m_unidade;
    QString m_pasta;
    QHash<QString, QString> m_ultimaPasta;
};
