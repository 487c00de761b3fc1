#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <span>
#include <vector>

// What a draft of typed work holds: the screen's typed texts exactly as the screen had them,
// by record number (the record's place in the quotation file, 1 for the first), so that
// putting them back gives the screen it had. Every change is applied the same way when it is
// made and when the draft is read back, so the two always agree.

// An item's texts as typed in the item grid ("Valor do Iten", "Marca do Item"); a text not
// typed since the quotation was opened is absent, and the file's own stays.
struct ItemRascunho {
    std::optional<QString> valor;
    std::optional<QString> marca;
    qint64 instante = 0; // milliseconds since 1970 (UTC) of its last change

    bool operator==(const ItemRascunho&) const = default;
};

// One item of a confirmed lot: what the working copy received.
struct ItemLoteRascunho {
    int registro = 0;
    QString valor;
    QString marca;
    QString total;

    bool operator==(const ItemLoteRascunho&) const = default;
};

// A lot as last confirmed: its value in the lot list and its items in the working copy.
struct LoteRascunho {
    int lote = 0;
    QString valorLote;
    std::vector<ItemLoteRascunho> itens;
    qint64 instante = 0;

    bool operator==(const LoteRascunho&) const = default;
};

// One change of the item grid: a new value and/or a new brand for the item of a record.
struct AlteracaoItem {
    int registro = 0;
    std::optional<QString> valor;
    std::optional<QString> marca;
};

struct EstadoRascunho {
    std::map<int, ItemRascunho> itens;   // by record number
    std::map<int, LoteRascunho> lotes;   // by lot number
    std::optional<QString> validade;     // Msk_VldProp's text
    qint64 instanteValidade = 0;
    std::map<QString, QString> dadosPessoais; // control name → text
    qint64 instanteDadosPessoais = 0;
    qint64 instanteDescarte = 0; // of the last items thrown away

    bool operator==(const EstadoRascunho&) const = default;

    // Nothing typed is held: nothing to put back.
    bool Vazio() const;
    // The time of the latest change, in local time; invalid when empty.
    QDateTime UltimaAlteracao() const;
    qint64 UltimoInstante() const;

    // The changes, as made on the screen. The last change of a text wins.
    void AplicaItem(const AlteracaoItem& alteracao, qint64 instante);
    // A confirmed lot replaces the lot confirmed before, and its items' typing is now in it:
    // the items typed in the lot view and not confirmed since are no longer pending.
    void AplicaLote(const LoteRascunho& lote);
    // The items typed and thrown away (a lot left without confirming): they go back to
    // what the file, or the lot last confirmed, holds.
    void AplicaItensDescartados(std::span<const int> registros, qint64 instante);
    void AplicaValidade(const QString& texto, qint64 instante);
    // The named boxes take the texts; boxes not named keep theirs.
    void AplicaDadosPessoais(const std::map<QString, QString>& campos, qint64 instante);
};
