#pragma once

#include "core/exchange/CampoItem.h"
#include "core/exchange/FabricaTextos.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

// Which grid a record's row is made for: the item grid of a quotation without lots, the
// working copy of one with lots, or the item grid while a lot is open.
enum class FormaLinha { Itens, Copia, Lote };

// The last value of a field a pass met, kept as bytes: the header shows what the last
// record said, so only that record's text is ever made.
class UltimoCampo {
public:
    void Guarda(QByteArrayView bytes);
    bool Tem() const { return m_tem; }
    QByteArrayView Bytes() const { return QByteArrayView(m_bytes, m_tamanho); }

private:
    char m_bytes[64];
    qsizetype m_tamanho = 0;
    bool m_tem = false;
};

class VistaRegistroItem;

// Texts that most rows repeat (the key's prefix, the unit, the lot) are made once and
// shared among the rows, instead of being made again for every row.
class TextosRepetidos {
public:
    template <typename Faz>
    const QString& De(QByteArrayView bytes, Faz faz)
    {
        for (Entrada& e : m_entradas)
            if (e.bytes == bytes) return e.texto;
        Entrada& e = m_entradas[m_proxima];
        m_proxima = (m_proxima + 1) % Quantas;
        e.bytes = bytes.toByteArray();
        e.texto = faz(bytes);
        return e.texto;
    }

private:
    static constexpr int Quantas = 8;
    struct Entrada {
        QByteArray bytes;
        QString texto;
    };
    Entrada m_entradas[Quantas];
    int m_proxima = 0;
};

// Where each column of a row lies in the form's grid; -1 where the grid has no such column.
struct ColunasLinha {
    int chave, sequencia, codigo, unidade, descricao, quantidade, valor, marca, total, lote, seq, quantas;
};

// A record's row for one form. The cells every form shares are made in one place; the
// forms differ in the code, the unit value, the total, the lot and the record number only.
class MontagemLinha final {
    Q_DISABLE_COPY_MOVE(MontagemLinha)
public:
    MontagemLinha(LayoutItem layout, FormaLinha forma);

    // Appends the row of record `n` (every field of `r` trimmed); false when the unit value
    // of a lot's item cannot be held by a lot (it then shows as the file has it).
    bool Monta(qint64 n, const VistaRegistroItem& r, std::vector<QString>& celulas);
    // The unit as the file holds it, trimmed, for the spreadsheet, which gives it in full.
    const QString& UnidadeLida(const VistaRegistroItem& r);

private:
    QString Compartilhado(QString&& valor) const;

    LayoutItem m_layout;
    FormaLinha m_forma;
    ColunasLinha m_col;
    const QString m_zeroTres;
    const QString m_zeroQuatro;
    const QString m_zeroPonto;
    TextosRepetidos m_chaves, m_unidades, m_numerosLote, m_unidadesLidas;
    // The texts the rows keep, short repeated ones shared; a text only looked at is made apart.
    FabricaTextos m_textos;
};

// One stretch of a quotation's records read on one thread: its rows in file order, what
// each record says of lots and of the header, and how the stretch ended.
struct FatiaCotacao {
    enum class Fim {
        Inteira,     // every record read
        SemMarcador, // `registroDoFim` does not end in the marker
        Falhou,      // `registroDoFim` could not be read
        Interrompida // an earlier stretch ended first: what this one holds counts for nothing
    };

    qint64 primeiro = 1;
    qint64 ultimo = 0;
    std::vector<QString> celulas; // row after row, as many cells each as the form's grid has
    std::vector<qint64> lotes;    // each record's lot number
    std::vector<qint32> chaves;   // each record's key in `chavesDistintas`; -1 when it says nothing
    std::vector<QByteArray> chavesDistintas;
    std::vector<QString> unidades; // each record's unit as the file holds it, trimmed
    UltimoCampo chave, chavePessoa, nome;
    bool valorForaDoLimite = false;
    Fim fim = Fim::Inteira;
    qint64 registroDoFim = 0;
    QByteArray ultimoRegistro; // the file's last record, when this stretch holds it
};

// How many cells a row of that form has.
int ColunasDaForma(FormaLinha forma);

// A blank key, or one that starts with a NUL, says nothing of the header.
bool ChaveInformada(QByteArrayView chave);

// Records 1 to `total` cut into as many stretches, in file order, as threads pay off for
// them (`threads` 0: the machine's count, at most 8), every stretch but a lone one of at
// least 256 records.
struct TrechoRegistros {
    qint64 primeiro = 1;
    qint64 ultimo = 0;
};
std::vector<TrechoRegistros> DivideRegistros(qint64 total, int threads = 0);

// `trabalho(i)` for every stretch i: the first on the calling thread, each other on a thread
// of its own; returns when all are done.
void PorTrecho(size_t trechos, const std::function<void(size_t)>& trabalho);

// Records 1 to `total` of the file, read in `layout` in stretches on as many threads as pay
// off (`threads` 0: the machine's count; 1: the calling thread alone). Records are
// independent, so each thread opens the file through its own reader (its own map and guard)
// and makes its own rows and texts. A stretch stops at its first record that lacks the
// marker or cannot be read, and the stretches after such a record stop as soon as they see
// it. The rows are the same whatever the number of threads.
std::vector<FatiaCotacao> LeFatias(const QString& caminho, LayoutItem layout, FormaLinha forma, qint64 total,
                                   int threads = 0);
