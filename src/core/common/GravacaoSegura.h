#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>

// Writes one file so that it is never left half written and never lands anywhere but in a
// regular file: every file the program writes (the proposal file, the pages and their
// stylesheet, the spreadsheet, the registration file) goes through here.
//
// - A target name that exists and is not a regular file (a folder, a symbolic link, a
//   device, a FIFO, a socket) is refused, with a message naming it: writing "through" it
//   would overwrite what a link points to, or replace a device node with a file.
// - The bytes go to a temporary file beside the target, which is flushed to the disk and
//   then renamed over the target in one step. Until then, and whenever a step fails, the
//   file that was there stays as it was; the temporary file is removed on every failure,
//   and when the writer is dropped before the file took the target's place.
// - Making the file complete (Prepara) and putting it in place (Substitui) are two steps,
//   so that several files can all be made complete before any of them replaces an old one
//   (GravacaoConjunta); Conclui does both.
// - A temporary file that a write killed halfway left behind is removed the next time a
//   file is started in that folder (see EhTemporario).
// - A failure is told in Portuguese, saying what happened ("o disco está cheio", "sem
//   permissão para gravar nessa pasta", ...) and naming the file.
//
//     GravacaoSegura arquivo;
//     if (!arquivo.Comeca(caminho)) ... arquivo.Erro()
//     if (!arquivo.Escreve(bytes)) ...
//     if (!arquivo.Conclui()) ... arquivo.Erro()
//
// After the first failure every later call fails with the same Erro().
class GravacaoSegura final {
    Q_DISABLE_COPY_MOVE(GravacaoSegura)
public:
    GravacaoSegura();
    ~GravacaoSegura();

    // substituiSomenteLeitura: a read-only file of that name is replaced all the same
    // (otherwise it is refused); the new file takes the old one's permissions either way.
    bool Comeca(const QString& caminho, bool substituiSomenteLeitura = false);
    bool Escreve(QByteArrayView bytes);
    // The temporary file made complete: on the disk and closed. The target is not touched.
    bool Prepara();
    // The prepared file takes the target's place, in one step.
    bool Substitui();
    // Prepara, then Substitui.
    bool Conclui();
    // Drops what was written, unless it is already in place; the old file stays.
    void Cancela();

    bool Preparada() const { return m_estado == Estado::Preparada; }
    const QString& Erro() const { return m_erro; }
    const QString& Caminho() const { return m_caminho; }

    // The whole file in one call; false with `erro` set on failure.
    static bool Grava(const QString& caminho, QByteArrayView bytes, QString* erro = nullptr);
    // Deletes `caminho` when it is a regular file; a name that is missing or is anything else
    // (a folder, a link) is left as it is. False, with `erro` set, when the file stays.
    static bool Apaga(const QString& caminho, QString* erro = nullptr);

    // Why the program must not write to `caminho`: it exists and is not a regular file.
    // Empty when it does not exist or is a regular file.
    static QString RecusaDestino(const QString& caminho);
    // What a failure of the system, by its error number, means to the person.
    static QString DescreveErroSistema(int codigo);

    // A temporary file is named "<target>.~mero-<process number>-<8 hex digits>.tmp": a name
    // no person gives a file, and the process number tells one that a write still under way
    // holds (in this or another running copy) from one a killed write left behind.
    static bool EhTemporario(const QString& nomeArquivo);
    // Removes from `pasta` the temporary files of ours whose process is gone. Comeca does it
    // for the target's folder; nothing else in the folder is touched.
    static void RemoveAbandonados(const QString& pasta);

    // The steps that touch the disk, for the tests that stand between them.
    enum class Passo { Cria, Escreve, Sincroniza, Substitui, Apaga };
    // Called before each step with the target's path. An answer other than 0 is taken as
    // the system's error number for that step, which then fails as the system's would.
    using Sonda = std::function<int(Passo passo, const QString& caminho)>;
    // Tests only; an empty sonda removes it.
    static void DefineSonda(Sonda sonda);

private:
    enum class Estado { Livre, Aberta, Preparada, NoLugar };

    bool Falha(const QString& erro);
    void ApagaTemporario();

    QString m_caminho;
    QString m_temporario;
    int m_descritor = -1;
    Estado m_estado = Estado::Livre;
    bool m_liberaSomenteLeitura = false; // a read-only target to be replaced all the same
    QString m_erro;
};
