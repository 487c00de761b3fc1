#pragma once

#include "core/proposal/ChaveRascunho.h"
#include "core/proposal/EstadoRascunho.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>
#include <span>

// The draft's file: a journal of lines, one change a line, only ever appended to, so that
// keeping a keystroke costs one short write whatever the size of the quotation.
//
//     MERO-RASCUNHO  1  <ms>  <cnpj>  <processo>  <ano>  <tamanho>  <impressão, 8 hex>  <crc>
//     I  <ms>  <registro>  <1 valor | 2 marca | 3 ambos>  <valor>  <marca>  <crc>
//     L  <ms>  <lote>  <valor do lote>  <n>  n × (<registro>  <valor>  <marca>  <total>)  <crc>
//     X  <ms>  <n>  n × <registro>  <crc>            items typed and thrown away
//     D  <ms>  <validade>  <crc>
//     P  <ms>  <n>  n × (<nome>  <texto>)  <crc>
//
// Fields are separated by a tab and the line ends with LF; <ms> is the time of the change in
// milliseconds since 1970 (UTC). Texts are UTF-8 with "\\", tab, LF, CR and the other control
// characters written as "\\\\", "\\t", "\\n", "\\r" and "\\xHH", so no text breaks a line.
// The last field is the CRC-32 of the line before it, in 8 hex digits: a line is taken whole
// or not at all.
//
// Reading: a last line without its LF is what a process killed in the middle of a write, or
// a power cut, leaves; it is ignored and everything before it kept. Any other line that does
// not read (its CRC, a field, a record number the file cannot hold) makes the journal
// corrupt: what came before it is kept, nothing after it.
namespace JornalRascunho {

// Larger than any journal of the largest quotation the screen takes, however it was typed
// (the draft is written whole again long before).
inline constexpr qint64 TamanhoMaximo = qint64(256) << 20;

QByteArray Cabecalho(const ChaveRascunho& chave, qint64 instante);
// One line per item, all written together.
QByteArray LinhasItens(std::span<const AlteracaoItem> alteracoes, qint64 instante);
QByteArray LinhaLote(const LoteRascunho& lote);
QByteArray LinhaItensDescartados(std::span<const int> registros, qint64 instante);
QByteArray LinhaValidade(const QString& texto, qint64 instante);
QByteArray LinhaDadosPessoais(const std::map<QString, QString>& campos, qint64 instante);
// The whole state in as few lines as it takes: the journal written again.
QByteArray Completo(const ChaveRascunho& chave, const EstadoRascunho& estado, qint64 instanteCabecalho);

enum class Situacao {
    Nenhum,       // no journal, or not one complete line in it
    OutroArquivo, // a journal of another quotation, or of another version of this file
    Encontrado,   // typed work to offer back
    Corrompido,   // a line does not read: `estado` holds what came before it
};

struct Leitura {
    Situacao situacao = Situacao::Nenhum;
    EstadoRascunho estado;
    // The bytes of the lines read, from the start of the journal: appending goes on after
    // them only when they are the whole file.
    qint64 bytesLidos = 0;
    int linhaCorrompida = 0; // 1-based, when Corrompido
};

// Any bytes: never more than a pass over them, never a crash.
Leitura Le(QByteArrayView bytes, const ChaveRascunho& chave);

} // namespace JornalRascunho
