#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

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
//   and when the writer is dropped without Conclui().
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
    bool Conclui();
    // Drops what was written; the old file stays.
    void Cancela();

    const QString& Erro() const { return m_erro; }
    const QString& Caminho() const { return m_caminho; }

    // The whole file in one call; false with `erro` set on failure.
    static bool Grava(const QString& caminho, QByteArrayView bytes, QString* erro = nullptr);

    // Why the program must not write to `caminho`: it exists and is not a regular file.
    // Empty when it does not exist or is a regular file.
    static QString RecusaDestino(const QString& caminho);
    // What a failure of the system, by its error number, means to the person.
    static QString DescreveErroSistema(int codigo);

private:
    bool Falha(const QString& erro);
    void ApagaTemporario();

    QString m_caminho;
    QString m_temporario;
    int m_descritor = -1;
    class Reserva; // the fallback where the system calls below are not there
    Reserva* m_reserva = nullptr;
    QString m_erro;
};
