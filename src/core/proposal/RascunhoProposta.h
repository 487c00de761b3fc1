#pragma once

#include "core/proposal/ChaveRascunho.h"
#include "core/proposal/EstadoRascunho.h"
#include "core/proposal/JornalRascunho.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The draft of the typed work of the quotation being priced, so that a crash, a killed
// process or a power cut does not lose it. It lives in the user's data folder, one file per
// quotation file (ChaveRascunho), as a journal (JornalRascunho) to which every change is
// appended inside the command that makes it: nothing is left for later, there is no timer.
//
// How the proposal screen uses it:
//
//   - On loading a quotation: Abre(chave). When the answer is Encontrado, ask
//     TextosRascunho::PerguntaRecuperacao(estado.UltimaAlteracao()) ("Não" the default):
//     Sim puts `estado` back on the screen (the texts exactly as they were) and the draft
//     goes on from there; Não calls Descarta(). Corrompido with something in `estado`: ask
//     PerguntaRecuperacaoParcial the same way; with nothing, show RascunhoIlegivel and
//     Descarta(). Nenhum and OutroArquivo: nothing to ask.
//   - In each command that changes typed work, before it returns: a cell committed or
//     cleared → AnotaItem; a paste, an import or an undo over many cells → AnotaItens (one
//     write for all); a lot confirmed → AnotaLote; a lot left without confirming (No) →
//     AnotaItensDescartados with its records; the validity → AnotaValidade; the personal-data
//     panel closed → AnotaDadosPessoais.
//   - The proposal generated, or the person agreeing to throw the typed values away
//     (Cancelar, another file, closing): Descarta(). Closing the screen with nothing to
//     lose: Fecha().
//
// A false answer means the change is not on the disk (Erro() says why, in Portuguese); it is
// still held, and the next change that can be written writes the whole draft again with it.
//
// What reaches the disk when: every change is handed to the system before the call returns,
// so a process killed at any moment loses nothing that was typed. A single cell is not
// forced onto the disk itself (the system writes it within seconds); the changes that carry
// much work at once (many cells, a lot, the personal data) are, so a power cut loses at most
// the last few cells typed. bench/BenchRascunho.cpp shows the cost of each.
//
// The journal is written whole again, through the safe writer, inside the call that finds it
// at least twice the size of the draft it describes; it is weighed when it has grown fourfold
// since it was last written whole or opened, and never under 64 KiB. With 10,000 items priced
// that is one change in tens of thousands, which takes the time of a safe write of the draft
// (about 0.5 MB) instead of a few microseconds.
class RascunhoProposta final {
    Q_DISABLE_COPY_MOVE(RascunhoProposta)
public:
    // Milliseconds since 1970 (UTC); tests set their own.
    using Relogio = std::function<qint64()>;

    // `pasta`: where the drafts live (PastaPadrao() unless a test gives another).
    explicit RascunhoProposta(QString pasta = PastaPadrao(), Relogio relogio = {});
    ~RascunhoProposta();

    // The user's data folder for the program, "rascunhos" in it; empty when the system has
    // none.
    static QString PastaPadrao();

    // Reads what an earlier run left for this quotation file; later changes are kept for it.
    const JornalRascunho::Leitura& Abre(const ChaveRascunho& chave);
    // No quotation any more; the draft stays where it is.
    void Fecha();
    bool Aberto() const { return m_chave.has_value(); }

    // Removes the draft; changes made after it start a new one.
    bool Descarta();

    bool AnotaItem(int registro, std::optional<QString> valor, std::optional<QString> marca);
    bool AnotaItens(std::span<const AlteracaoItem> alteracoes);
    bool AnotaLote(LoteRascunho lote);
    bool AnotaItensDescartados(std::span<const int> registros);
    bool AnotaValidade(const QString& texto);
    bool AnotaDadosPessoais(const std::map<QString, QString>& campos);

    // What the draft holds now: what Abre read, and every change since.
    const EstadoRascunho& Estado() const { return m_estado; }
    const QString& Erro() const { return m_erro; }
    // The draft's file; empty when no quotation is open.
    QString Caminho() const;
    // Times the journal was written whole since Abre.
    int Reescritas() const { return m_reescritas; }

private:
    bool Grava(const QByteArray& linhas, bool sincroniza);
    // `tudo`: the whole journal when already made; empty to make it here.
    bool ReescreveTudo(QByteArray tudo);
    bool CriaPasta();
    bool Falha(const QString& motivo);
    bool Recusa(const QString& porque);
    bool RegistroValido(qint64 registro) const;
    qint64 Agora() const;

    QString m_pasta;
    Relogio m_relogio;
    std::optional<ChaveRascunho> m_chave;
    JornalRascunho::Leitura m_leitura;
    EstadoRascunho m_estado;
    // The journal's size as this object last left it; -1 when what is on the disk is not a
    // journal of m_estado to append to (torn, corrupt, of another file, a write failed).
    qint64 m_tamanho = -1;
    qint64 m_proximaConferencia = 0; // size at which the journal is weighed against the draft
    qint64 m_instanteCabecalho = 0;
    int m_reescritas = 0;
    QString m_erro;
};
