#pragma once

#include "core/registration/CampoCadastro.h"
#include "core/registration/DadosCadastro.h"

#include <QString>
#include <vector>

// The checks that come before a registration file is written, on the registration value
// itself: the screen shows what they return (highlighting the boxes of the fields named),
// and mero-lct prints it. Each failure is a message and the fields it is about; the last
// field named is the one to correct first.
struct FalhaCadastro {
    QString mensagem;
    std::vector<CampoCadastro> campos;
};
using FalhasCadastro = std::vector<FalhaCadastro>;

// The failures of one stage as the person reads them: `cabecalho` (by default "Campo(s)
// obrigatório(s) não informado(s): "), two line breaks, then each message and a line break.
QString TextoFalhas(const FalhasCadastro& falhas, const QString& cabecalho = QString());

// The first stage, the company, its document and address and the lines of business (the
// first tab), in the order they are shown. It completes what it may before checking: an
// empty trade name takes the corporate name, and a line of business typed but not yet
// added (`atividadePendente`) joins the list when no line holds it.
FalhasCadastro ValidaDadosCadastrais(DadosCadastro& dados, const QString& atividadePendente);

// The second stage, only for a legal entity: registration with the competent organ, the
// CVM data of a listed company and at least one owner. A natural person has none of these
// to give: no failure.
FalhasCadastro ValidaInformacoesComplementares(const DadosCadastro& dados);

// The owner entry before it joins the list. `entrada` holds the document as DocSocio
// holds it ("CPF. " or "CNPJ. " and the masked box's text, blanks and all) and every other
// field as typed.
FalhasCadastro ValidaSocio(const DadosSocio& entrada);
