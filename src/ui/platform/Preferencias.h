#pragma once

#include "core/common/IdentificacaoFornecedor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;

// What MERO remembers between runs, in the person's own settings (QSettings: a file under
// the user's configuration folder on Linux, the registry on Windows): the last folder of
// each kind of file dialog, the quotations opened last, the last identification and the
// windows' places. None of it changes a file MERO writes, and MERO starts without any.
class Preferencias final {
public:
    // The person's settings.
    Preferencias();
    // The settings in a file of their own (tests).
    explicit Preferencias(const QString& arquivo);
    ~Preferencias();
    Preferencias(const Preferencias&) = delete;
    Preferencias& operator=(const Preferencias&) = delete;

    // The kind of dialog that opens quotations: the first time, it starts in Downloads.
    static const QString DialogoCotacao;
    // The folder a dialog of that kind was last left in ("" when none, or when it is gone).
    // It is remembered with the folder the screen asked the dialog to start in, and given
    // back only while the screen asks for that same folder: a screen that moved its own
    // folder since (the registration after generating elsewhere) is followed.
    QString PastaDialogo(const QString& tipo, const QString& pastaPedida) const;
    void DefinePastaDialogo(const QString& tipo, const QString& pastaPedida, const QString& pasta);

    // The quotations opened last, the newest first, at most MaximoRecentes.
    static constexpr int MaximoRecentes = 8;
    QStringList Recentes() const;
    void AcrescentaRecente(const QString& caminho);
    void RemoveRecente(const QString& caminho);

    // The identification last confirmed, offered again at the next start.
    std::optional<IdentificacaoFornecedor> UltimaIdentificacao() const;
    void DefineUltimaIdentificacao(const IdentificacaoFornecedor& identificacao);

    // A window's size and place as QWidget::saveGeometry gives them ("" when none).
    QByteArray Geometria(const QString& janela) const;
    void DefineGeometria(const QString& janela, const QByteArray& geometria);

private:
    std::unique_ptr<QSettings> m_settings;
};
