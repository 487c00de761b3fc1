#pragma once

#include "CampoCadastro.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

class RegistroCadastro;

// One owner, partner or legal representative: the owner part of a record (fields 33 to
// 47), one row of the owners list.
struct DadosSocio {
    std::array<QString, QuantidadeCamposSocio> campos;

    // A field of the owner part; any other field reads as empty and ignores writes.
    const QString& Campo(CampoCadastro campo) const;
    void Define(CampoCadastro campo, const QString& texto);

    // The owners list's person type ("TipFrn"): "2" for a CNPJ, "1" otherwise.
    bool Juridico() const;
    QString TipFrn() const;
    // The owners list's composed address column.
    QString Endereco() const;

    friend bool operator==(const DadosSocio&, const DadosSocio&) = default;
};

// What a registration file holds and the registration screen shows: the supplier part,
// the lines of business in list order and the owners in list order. The screen produces
// one of these to write its file and fills itself from one read back; mero-lct shows one.
//
// The supplier part is kept as text, field by field, as the file stores it; the flags as
// "SIM" or "NÃO" (Marca/Marcado give the boxes' rules), the supplier's document as its
// masked box shows it.
struct DadosCadastro {
    DadosCadastro();

    // The person type: a legal entity (CNPJ) or a natural person (CPF).
    bool pessoaJuridica = false;
    QStringList atividades;
    QList<DadosSocio> proprietarios;

    // A field of the supplier part; any other field reads as empty and ignores writes.
    const QString& Fornecedor(CampoCadastro campo) const;
    void DefineFornecedor(CampoCadastro campo, const QString& texto);

    // The boxes behind fields 4, 29 and 30: ticked when the file says "SIM" — exactly for
    // the foreign company, in any letter case for the other two.
    bool Marcado(CampoCadastro flag) const;
    void Marca(CampoCadastro flag, bool marcado);

    // ChaveFornecedor and NomeArquivoCadastro of this supplier.
    QString Chave() const;
    QString NomeArquivo() const;

    // How many records the file holds and record `indice` (from 0) of them, as the writer
    // stores them: for each owner, one record per line of business; without owners one
    // record per line. No line of business, no record.
    qsizetype QuantidadeRegistros() const;
    void MontaRegistro(qsizetype indice, RegistroCadastro& registro) const;

    friend bool operator==(const DadosCadastro&, const DadosCadastro&) = default;

private:
    std::array<QString, QuantidadeCamposCadastro> m_fornecedor;
};

// "1" and the CPF's 11 digits, or "2" and the CNPJ's 14 characters, zero-padded on the
// left; the record's field pads the rest with blanks. `documentoExibido` is the masked
// box's text.
QString ChaveFornecedor(bool pessoaJuridica, QStringView documentoExibido);
// "Cadastro_Fornecedor_CNPJ_" + the 14 characters + ".LCT", or "Cadastro_Fornecedor_CPF_"
// + the 11 digits + ".LCT": the characters of the masked box, nothing else, so the name
// can never leave its folder.
QString NomeArquivoCadastro(bool pessoaJuridica, QStringView documentoExibido);
// "CPF. " or "CNPJ. " followed by the masked box's text.
QString DocSocio(bool juridico, QStringView documentoExibido);
// The reader's rule: a supplier document shorter than 18 characters, trimmed, is a CPF.
bool DocumentoEhCnpj(QStringView cpfCnpjFornecedor);
// Blanks (and only blanks) cut from both ends, as the file's fields are trimmed.
QString AparaTexto(QStringView texto);
