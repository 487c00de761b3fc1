#pragma once

#include "core/registration/DadosCadastro.h"

#include <QString>

class QIODevice;

// Writing a supplier registration file from its data and reading one back into them. The
// screen's commands (and mero-lct) call these; the messages they show are theirs.

struct GravacaoCadastro {
    bool ok = false;
    QString caminho;
    QString erro; // why nothing was written, in Portuguese
};

// Writes `nomeArquivo` in `pasta`, one record per owner and line of business (see
// DadosCadastro::MontaRegistro), through the exchange files' record writer: the records go
// to a temporary file in the folder, which takes the old file's place only once it is
// whole, so a write that fails leaves the file that was there as it was. A target that
// exists and is not a regular file (a folder, a device, a pipe, a symbolic link) is
// refused, and so are data without a line of business, which would make a file no reader
// accepts. A read-only file is not replaced.
GravacaoCadastro GravaDadosCadastro(const QString& pasta, const QString& nomeArquivo, const DadosCadastro& dados);

struct LeituraCadastro {
    enum class Desfecho {
        Lido,     // every record loaded
        Invalido, // a record's marker was not "#", or a document in it does not fit its
                  // mask: the screen's rejection message
        Falhou,   // the file could not be opened or read: the common error box
    };
    Desfecho desfecho = Desfecho::Falhou;
    // What the records before the stop loaded, as the screen keeps it: the supplier part
    // of the last record read, each owner group once in file order, and the lines of
    // business of the last group.
    DadosCadastro dados;
    qint64 registros = 0;      // the file's count of records
    qint64 registrosLidos = 0; // the records loaded before the stop
    QString erro;              // Falhou: why, in Portuguese

    bool Ok() const { return desfecho == Desfecho::Lido; }
};

// Reads every record in order. A record starts a new owner group when its owner's
// document, or with the same document its participation type, differs from the current
// group's (exact, trimmed); a group empties the lines of business and adds its owner when
// the owner's name, document, nationality, district and city are all filled; every record
// then adds its line of business. The supplier part is loaded again from every record.
// A record whose supplier or owner document is neither blank nor whole in its mask
// ("###.###.###-##", "NN.NNN.NNN/NNNN-##", after "CPF. " or "CNPJ. " for the owner) stops
// the reading as a damaged marker does.
//
// The count of records is the exchange files' rule (length / 2138, rounded half to even,
// at least 1), so a file shorter than one record is one record with a blank marker.
LeituraCadastro LeDadosCadastro(const QString& caminho);
// The same from a device open for reading and able to seek.
LeituraCadastro LeDadosCadastro(QIODevice& dispositivo);

// Whether mero-lct should take the file for a registration file rather than an item file:
// the first record's key has the registration key's shape ("1" and 11 digits, or "2" and
// 14 letters or digits, then blanks) and either its marker is in place or no item record's
// marker is; or else the file is whole 2138-byte records that all end in "#".
bool EhArquivoCadastro(const QString& caminho);
// Only the first part of that, which reads 20 bytes whatever the file's size: whether the
// file starts with the registration key's shape.
bool ComecaComChaveDeCadastro(const QString& caminho);
