#pragma once

#include "core/exchange/CampoItem.h"
#include "core/exchange/DescricaoRegistro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class GravacaoConjunta;
class GravacaoSegura;
class RegistroItem;

// Writes a file of item records, 1 to N in order, so that it is never left half written.
//
// The records go through GravacaoSegura: a temporary file in the target folder, which
// Conclui() flushes and puts in place of the old file in one step; a target that exists and
// is not a regular file (a folder, a link, a device, a FIFO) is refused. Until then, and whenever a step fails, the file
// that was there stays as it was. Dropping the writer without Conclui() discards the
// temporary file.
//
//     GravadorArquivoItens gravador;
//     if (!gravador.Comeca(caminho, layout)) ... gravador.Erro()
//     for (...) if (!gravador.Acrescenta(registro)) ...
//     if (!gravador.Conclui()) ... gravador.Erro()
//
// After the first failure every later call fails with the same Erro().
//
// The records are gathered into blocks of about a mebibyte and written a block at a time,
// so a 96 MB proposal costs a hundred writes instead of ten thousand, and the system keeps
// the file in large pages that read back quickly. A failed write therefore shows at the
// record that filled the block, or at Conclui(); either way nothing replaces the old file.
class GravadorArquivoItens final {
    Q_DISABLE_COPY_MOVE(GravadorArquivoItens)
public:
    GravadorArquivoItens();
    ~GravadorArquivoItens();

    // substituiSomenteLeitura: a read-only file of that name is replaced all the same
    // (otherwise it is refused and stays).
    bool Comeca(const QString& caminho, LayoutItem layout, bool substituiSomenteLeitura = false);
    // The same for records of any other description (the registration file's).
    bool Comeca(const QString& caminho, DescricaoRegistro descricao, bool substituiSomenteLeitura = false);
    // The record must be of the layout given to Comeca.
    bool Acrescenta(const RegistroItem& registro);
    // A whole record's bytes, exactly as long as the description given to Comeca.
    bool Acrescenta(QByteArrayView registro);
    bool Conclui();
    // Instead of Conclui: the file made complete and handed to `conjunto`, which puts it in
    // place together with the other files of the set.
    bool Prepara(GravacaoConjunta& conjunto, int ordem = 0);
    // Drops what was written; the old file stays.
    void Cancela();

    const QString& Erro() const { return m_erro; }
    qint64 RegistrosGravados() const { return m_registros; }

private:
    bool Falha(const QString& erro);
    bool EscreveBloco();

    std::unique_ptr<GravacaoSegura> m_arquivo;
    QString m_caminho;
    LayoutItem m_layout = LayoutItem::Atual;
    DescricaoRegistro m_descricao = DescricaoDe(LayoutItem::Atual);
    qint64 m_registros = 0;
    QByteArray m_bloco; // whole records not written yet
    QString m_erro;
};
