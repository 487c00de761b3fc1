#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

// The texts of a table's cells, each kept once in a numbered place, so a cell is a 4-byte
// number instead of a 24-byte QString: most cells of a loaded quotation are empty or repeat
// a text the rows share (the key, a unit, "0,0000").
//
// Places never move: a reference to a place's text stays valid until Limpa(), and no other
// place's change touches it; once the place is given up it reads empty, or the text of its
// next user. Texts that are one shared QString (the same characters in memory, as Qt shares
// a copied text) share one place, counted, when a shortcut finds it (nearly always: a text
// that loses its shortcut gets one more place); a text made apart with equal characters
// gets a place of its own, as it had memory of its own.
class DepositoTextos final {
    Q_DISABLE_COPY_MOVE(DepositoTextos)
public:
    // The places of the null text and of the empty one, always there and never counted.
    static constexpr quint32 Nulo = 0;
    static constexpr quint32 Vazio = 1;

    DepositoTextos();
    ~DepositoTextos();

    const QString& Texto(quint32 lugar) const { return m_blocos[lugar / PorBloco]->textos[lugar % PorBloco]; }

    // A place holding `texto`, counted once more: the place of the same shared text when
    // there is one, otherwise a free place.
    quint32 Guarda(const QString& texto);
    quint32 Guarda(QString&& texto);
    // `lugar` now holds `texto`, for a cell that was its only user: the place is kept, as a
    // QString assigned in place would be, unless the text is empty or already has a place.
    quint32 Troca(quint32 lugar, const QString& texto);
    // One use less; the last one frees the place and its text.
    void Solta(quint32 lugar);
    // Whether the place's text has more than one user.
    bool Compartilhado(quint32 lugar) const;
    // Every place given up at once, its memory returned.
    void Limpa();

private:
    static constexpr quint32 PorBloco = 256;
    // A free place's count holds the next free place, with this bit set.
    static constexpr quint32 Livre = 0x80000000u;
    static constexpr quint32 Nenhum = 0x7fffffffu;
    static constexpr quint32 Atalhos = 512;

    struct Bloco {
        QString textos[PorBloco];
        quint32 usos[PorBloco];
    };

    bool Vivo(quint32 lugar) const;
    quint32 Existente(const QString& texto);
    void Anota(quint32 lugar);
    quint32 LugarNovo();
    quint32& Usos(quint32 lugar) { return m_blocos[lugar / PorBloco]->usos[lugar % PorBloco]; }
    quint32 Usos(quint32 lugar) const { return m_blocos[lugar / PorBloco]->usos[lugar % PorBloco]; }
    static quint32 Atalho(const QString& texto);

    std::vector<std::unique_ptr<Bloco>> m_blocos;
    quint32 m_usados = 0;          // places handed out so far, free ones included
    quint32 m_livre = Nenhum;      // the first free place
    // The last place given to each shared text, by where its characters lie: the rows of a
    // load share a few texts, and find them here without a search.
    std::array<quint32, Atalhos> m_atalhos{};
};
