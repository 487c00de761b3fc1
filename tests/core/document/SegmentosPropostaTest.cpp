/*
 * Checks the HTML text of the proposal piece by piece, blanks included. The Tabela functions
 * describe a block as a list of pieces, where Fixo gives a text with its indentation and full
 * width and Valor gives a text of its own length; ConfereSegmentos walks the built string against
 * that list and returns an empty text when they agree. Header, footer, item table and lot tables
 * are each compared alone, and then a whole page is read by handing the end position of one block
 * to the next. The last tests cover two helpers, the choice of the document line and the escaping
 * of values.
 */
#include "AmostraProposta.h"
#include "LeitorSegmentos.h"

#include "document/DocumentoProposta.h"
#include "document/PaginaProposta.h"
#include "document/PaginaPropostaLote.h"
#include "document/SegmentoHtml.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Block A as the page must carry it, for the given values already trimmed and escaped.
struct ValoresCabecalho {
    // The tests fill these by position and they are all strings, so two swapped values still
    // compile and show up as a mismatch in the page.
    QString orgao, validade, processo, fornecedor, documento, inscricao, cidade, estado, endereco, telefone, fax, email,
        banco, agencia, conta, representante, identidade, orgaoExpedidor, estadoCivil, nacionalidade, cpfRepresentante,
        emailRepresentante;
};

// Values go in as they must appear, and the closing tag is joined to the value, so no padding may
// stand between them.
QList<PecaPagina> TabelaCabecalho(const ValoresCabecalho& v)
{
    // The last number is the width counted from the start of the indentation, with blanks filling
    // what the text leaves. A16 has 19 blanks and 37 characters, exactly 56, so the name follows
    // at once. A24 has 19 and 41 in a width of 61, which leaves one blank before the date. Pieces
    // such as A11 are 156 blanks and nothing else.
    return {
        Fixo(u"A1"_s, u"<!doctype html>"_s, 0, 156),
        Fixo(u"A2"_s, u"<html>"_s, 4, 156),
        Fixo(u"A3"_s, u"<head>"_s, 4, 156),
        Fixo(u"A4"_s, u"<meta charset='iso-8859-1'>"_s, 7, 156),
        Fixo(u"A5"_s, u"<meta http-equiv='X-UA-Compatible' content='IE=edge'>"_s, 8, 156),
        Fixo(u"A6"_s, u"<meta name='viewport' content='width=device-width, initial-scale=1'>"_s, 8, 156),
        Fixo(u"A7"_s, u"<meta name='Quintor - Desenvolvimento' content='Sistemas'>"_s, 8, 156),
        Fixo(u"A8"_s, u"<title>PROPOSTA</title>"_s, 8, 156),
        Fixo(u"A9"_s, u"<link rel='stylesheet' type='text/css' href='proposta.min.css' >"_s, 8, 156),
        Fixo(u"A10"_s, u"</head>"_s, 4, 156),
        Fixo(u"A11"_s, u""_s, 156, 156),
        Fixo(u"A12"_s, u"<body>"_s, 4, 156),
        Fixo(u"A13"_s, u"<div class='container-fluid'>"_s, 7, 148),
        Fixo(u"A14"_s, u"<div class='row'>"_s, 11, 152),
        Fixo(u"A15"_s, u"<div class='col-md-12 text-center'>"_s, 15, 156),
        Fixo(u"A16"_s, u"<h3 class='alert alert-info'><strong>"_s, 19, 56),
        Valor(u"A17"_s, v.orgao),
        Fixo(u"A18"_s, u"</strong></h3>"_s, 0, 65),
        Fixo(u"A19"_s, u"<h4 class='text-info'>Proposta de Preços</h4>"_s, 20, 156),
        Fixo(u"A20"_s, u"</div>"_s, 16, 156),
        Fixo(u"A21"_s, u"</div>"_s, 12, 156),
        Fixo(u"A22"_s, u"<div class='row'>"_s, 12, 156),
        Fixo(u"A23"_s, u"<div class='col-md-12'>"_s, 15, 156),
        Fixo(u"A24"_s, u"<p><strong>Validade de Proposta:</strong>"_s, 19, 61),
        Valor(u"A25"_s, v.validade + u"</p>"_s),
        Fixo(u"A26"_s, u"<p><strong>Processo:</strong>"_s, 23, 53),
        Valor(u"A27"_s, v.processo + u"</p>"_s),
        Fixo(u"A28"_s, u"<p><strong>Razão Social do Licitante:</strong>"_s, 20, 67),
        Valor(u"A29"_s, v.fornecedor + u"</p>"_s),
        Fixo(u"A30"_s, u"<p><strong>Documento:</strong>"_s, 20, 51),
        Valor(u"A31"_s, v.documento + u" </p>"_s),
        Fixo(u"A32"_s, u"<p><strong>Insc. Estadual:</strong>"_s, 20, 56),
        Valor(u"A33"_s, v.inscricao + u"</p>"_s),
        Fixo(u"A34"_s, u"<p><strong>Cidade:</strong>"_s, 20, 48),
        Valor(u"A35"_s, v.cidade + u" <strong>&nbsp;Estado:</strong> "_s + v.estado + u"</p>"_s),
        Fixo(u"A36"_s, u"<p><strong>Endereço:</strong>"_s, 20, 50),
        Valor(u"A37"_s, v.endereco + u"</p>"_s),
        Fixo(u"A38"_s, u"<p><strong>Telefone:</strong>"_s, 20, 50),
        Valor(u"A39"_s, v.telefone + u" </p>"_s),
        Fixo(u"A40"_s, u"<p><strong>Fax: </strong>"_s, 20, 46),
        Valor(u"A41"_s, v.fax + u" </p>"_s),
        Fixo(u"A42"_s, u"<p><strong>Email:</strong>"_s, 20, 47),
        Valor(u"A43"_s, v.email + u"</p>"_s),
        Fixo(u"A44"_s, u"<hr>"_s, 20, 156),
        Fixo(u"A45"_s, u""_s, 156, 156),
        Fixo(u"A46"_s, u"<p><strong>INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)</strong></p>"_s, 20, 156),
        Fixo(u"A47"_s, u"<p><strong>Banco:</strong>"_s, 20, 47),
        Valor(u"A48"_s, v.banco + u" </p>"_s),
        Fixo(u"A49"_s, u"<p><strong>Agência:</strong>"_s, 20, 49),
        Valor(u"A50"_s, v.agencia + u" </p>"_s),
        Fixo(u"A51"_s, u"<p><strong>Conta:</strong>"_s, 20, 47),
        Valor(u"A52"_s, v.conta + u" </p>"_s),
        Fixo(u"A53"_s, u"<hr>"_s, 20, 156),
        Fixo(u"A54"_s, u""_s, 156, 156),
        Fixo(u"A55"_s, u"<p><strong>REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO</strong></p>"_s, 20, 156),
        Fixo(u"A56"_s, u"<p><strong>Nome:</strong>"_s, 20, 46),
        Valor(u"A57"_s, v.representante + u"</p>"_s),
        Fixo(u"A58"_s, u"<p><strong>Identidade:</strong>"_s, 20, 52),
        Valor(u"A59"_s, v.identidade + u" &nbsp;<strong>Orgão Expedidor:</strong>"_s + v.orgaoExpedidor + u"</p>"_s),
        Fixo(u"A60"_s, u"<p><strong>Estado Civil:</strong>"_s, 20, 54),
        Valor(u"A61"_s, v.estadoCivil + u" &nbsp; <strong>Nacionalidade:</strong> "_s + v.nacionalidade + u"</p>"_s),
        Fixo(u"A62"_s, u"<p><strong>CPF:</strong>"_s, 20, 45),
        Valor(u"A63"_s, v.cpfRepresentante + u"</p>"_s),
        Fixo(u"A64"_s, u"<p><strong>E-mail:</strong>"_s, 20, 49),
        Valor(u"A65"_s, v.emailRepresentante + u"</p>"_s),
        Fixo(u"A66"_s, u"</div>"_s, 16, 156),
        Fixo(u"A67"_s, u"</div>"_s, 12, 156),
        Fixo(u"A68"_s, u"<hr>"_s, 12, 156),
    };
}

// observacoes must come already escaped and with its trailing blanks, since the footer prints the
// text at its full length.
QList<PecaPagina> TabelaRodape(const QString& observacoes)
{
    // The declaration is one running text cut into pieces. C6, C7 and C9 start at column 0 because
    // they continue the sentence of the piece before them, so the blank between two words has to
    // come from the padding of that piece.
    return {
        Fixo(u"C1"_s, u"<hr>"_s, 12, 155),
        Fixo(u"C2"_s, u"<div class='row'>"_s, 12, 155),
        Fixo(u"C3"_s, u"<div class='col-md-12'>"_s, 15, 155),
        Fixo(u"C4"_s, u"<small>"_s, 19, 151),
        Fixo(u"C5"_s,
             u"Declaramos para todos os efeitos legais que, ao apresentar esta proposta, com os preço e prazos"_s, 24,
             120),
        Fixo(u"C6"_s,
             u"acima indicados, estamos de pleno acordo com as condições gerais e especiais estabelecidas para esta "
             u"licitação, as quais"_s,
             0, 121),
        Fixo(u"C7"_s, u"nos submetemos incondicional e integralmente.<br>"_s, 0, 49),
        Fixo(u"C8"_s, u"Declaramos também que até a presente data inexistem fatos impeditivos a participação desta"_s,
             24, 115),
        Fixo(
            u"C9"_s,
            u"empresa ao presente certame licitatório, ciente da obrigatoriedade de declarar ocorrências posteriores."_s,
            0, 103),
        Fixo(u"C10"_s, u"</small>"_s, 20, 155),
        Fixo(u"C11"_s, u"<br><br><br><br>"_s, 20, 155),
        Fixo(u"C12"_s, u"<p class='text-center'>"_s, 20, 155),
        Fixo(u"C13"_s, u"Assinatura: "_s + QString(52, u'_') + u" Data ____/____/_______"_s, 23, 155),
        Fixo(u"C14"_s, u"</p>"_s, 20, 155),
        Fixo(u"C15"_s, u"<br><br>"_s, 20, 155),
        Fixo(u"C16"_s, u"<p class='text-center'><small>"_s, 20, 155),
        Fixo(u"C17"_s, u"<strong>Observações: </strong>"_s, 23, 53),
        Valor(u"C18"_s, observacoes),
        Fixo(u"C19"_s, u"</small></p>"_s, 20, 155),
        Fixo(u"C20"_s, u"</div>"_s, 16, 155),
        Fixo(u"C21"_s, u"</div>"_s, 12, 155),
        Fixo(u"C22"_s, u"<br><br><br><br>"_s, 12, 155),
        Fixo(u"C23"_s, u"</div>"_s, 8, 14),
        Fixo(u"C24"_s, u"</body>"_s, 4, 11),
        Fixo(u"C25"_s, u"</html>"_s, 0, 7),
    };
}

// One table cell as two pieces: the opening tag, indented by 30, and the value with its closing
// tag. The second carries the cell's name too, so a mismatch tells which of the two failed.
QList<PecaPagina> Celula(const QString& nome, const QString& abertura, int largura, const QString& valor)
{
    return {Fixo(nome, abertura, 30, largura), Valor(nome + u" value"_s, valor + u"</td>"_s)};
}

// One item row of block B: cells are the grid's texts in print order, already escaped.
QList<PecaPagina> LinhaItem(const QStringList& c)
{
    // The row opening is padded to 152, which is 120 blanks after the tag, while the closing one
    // at the end has none: 28 + 5 = 33.
    QList<PecaPagina> p{Fixo(u"row <tr>"_s, u"<tr>"_s, 28, 152)};
    // The widths leave no room after the opening tag: 30 + 36 = 66 here and 30 + 35 = 65 for the
    // next cell. A blank in front of a value can then only be the value's own. This first tag has
    // two blanks after td, and the page tests find the sequence cell by them.
    p += Celula(u"cell 1"_s, u"<td  align='center' valign='middle'>"_s, 66, c[0]);
    p += Celula(u"cell 2"_s, u"<td align='center' valign='middle'>"_s, 65, c[1]);
    p += Celula(u"cell 3"_s, u"<td valign='middle'>"_s, 50, c[2]);
    p += Celula(u"cell 4"_s, u"<td valign='middle'>"_s, 50, c[3]);
    p += Celula(u"cell 5"_s, u"<td align='center' valign='middle'>"_s, 65, c[4]);
    p += Celula(u"cell 6"_s, u"<td align='right' valign='middle'>"_s, 64, c[5]);
    p += Celula(u"cell 7"_s, u"<td align='right' valign='middle'>"_s, 64, c[6]);
    p += Celula(u"cell 8"_s, u"<td align='right' valign='middle'>"_s, 64, c[7]);
    p += Fixo(u"row </tr>"_s, u"</tr>"_s, 28, 33);
    return p;
}

// The rows stand between B14 and B16, which is why no piece is numbered B15. total is printed as
// given, so the caller decides its decimals.
QList<PecaPagina> TabelaItens(const QList<QStringList>& linhas, const QString& total)
{
    QList<PecaPagina> p{
        Fixo(u"B1"_s, u"<div class='row'>"_s, 10, 156),
        Fixo(u"B2"_s, u"<div class='col-md-12'>"_s, 15, 156),
        Fixo(u"B3"_s,
             u"<table class='table table-bordered table-condensed table-responsive table-striped table-hover'>"_s, 20,
             156),
        Fixo(u"B4"_s, u"<tbody>"_s, 24, 156),
        Fixo(u"B5"_s, u"<tr class='info text-center'>"_s, 28, 156),
        Fixo(u"B6"_s, u"<td width='3%'><strong>Seq.</strong></td>"_s, 32, 156),
        Fixo(u"B7"_s, u"<td valign='middle'><strong>Código</strong></td>"_s, 32, 156),
        Fixo(u"B8"_s, u"<td><strong>Descrição</strong></td>"_s, 32, 156),
        Fixo(u"B9"_s, u"<td width='15%' valign='middle'><strong>Marca</strong></td>"_s, 32, 156),
        Fixo(u"B10"_s, u"<td width='4%' valign='middle'><strong>Un</strong></td>"_s, 32, 156),
        Fixo(u"B11"_s, u"<td width='8%'><strong>Quantidade</strong></td>"_s, 32, 156),
        Fixo(u"B12"_s, u"<td width='8%'><strong>Valor Unitário</strong></td>"_s, 32, 156),
        Fixo(u"B13"_s, u"<td width='8%'><strong>Valor Total</strong></td>"_s, 32, 156),
        Fixo(u"B14"_s, u"</tr>"_s, 28, 156),
    };
    // The order of linhas is the order on the page.
    for (const QStringList& l : linhas) p += LinhaItem(l);
    // B20 has 22 blanks and 79 characters in a width of 102. The one blank left over is what
    // separates the currency sign from the amount in B21.
    p += {
        Fixo(u"B16"_s, u"</tbody>"_s, 24, 155),
        Fixo(u"B17"_s, u"</table>"_s, 20, 155),
        Fixo(u"B18"_s, u"<div class='row'>"_s, 20, 155),
        Fixo(u"B19"_s, u"<div class='col-md-8'>&nbsp;</div>"_s, 25, 155),
        Fixo(u"B20"_s, u"<div class='col-md-4 text-right text-info'><h4><strong>Valor Total: R$</strong>"_s, 22, 102),
        Valor(u"B21"_s, total),
        Fixo(u"B22"_s, u"</h4></div>"_s, 0, 50),
        Fixo(u"B23"_s, u"</div>"_s, 20, 155),
        Fixo(u"B24"_s, u"</div>"_s, 14, 155),
        Fixo(u"B25"_s, u"</div>"_s, 12, 155),
    };
    return p;
}

// What one lot must show, with texts already escaped and the total without its currency sign.
struct LoteEsperado {
    QString numero; // the lot-number cell's text
    QString total;
    QList<QStringList> linhas; // code, description, brand, unit, quantity, unit value, total
};

// A lot is a whole table of its own: a line with its number and total, the column titles, its rows
// and a closing rule.
QList<PecaPagina> TabelaLote(const LoteEsperado& l)
{
    // The first line spans 2 + 5 = 7 columns, the number of titles below it. T4 and T7 each leave
    // one blank before the value that follows, while T6 and T9 start right after it with no
    // indentation.
    QList<PecaPagina> p{
        Fixo(u"T1"_s,
             u"<table class='table table-bordered table-condensed table-responsive table-striped table-hover'>"_s, 20,
             156),
        Fixo(u"T2"_s, u"<tbody>"_s, 24, 156),
        Fixo(u"T3"_s, u"<tr class='info text-center'>"_s, 28, 156),
        Fixo(u"T4"_s, u"<td colspan='2' align='left'><strong>Lote:"_s, 32, 75),
        Valor(u"T5"_s, l.numero),
        Fixo(u"T6"_s, u"</strong></td>"_s, 0, 14),
        Fixo(u"T7"_s, u"<td colspan='5' align='left'><strong>Total do Lote: R$"_s, 32, 87),
        Valor(u"T8"_s, l.total),
        Fixo(u"T9"_s, u"</strong></td>"_s, 0, 14),
        Fixo(u"T10"_s, u"</tr>"_s, 28, 156),
        Fixo(u"T11"_s, u"<tr class='info text-center'>"_s, 28, 156),
        Fixo(u"T12"_s, u"<td valign='middle'><strong>Código</strong></td>"_s, 32, 156),
        Fixo(u"T13"_s, u"<td><strong>Descrição</strong></td>"_s, 32, 156),
        Fixo(u"T14"_s, u"<td width='18%' valign='middle'><strong>Marca</strong></td>"_s, 32, 156),
        Fixo(u"T15"_s, u"<td width='4%' valign='middle'><strong>Un</strong></td>"_s, 32, 156),
        Fixo(u"T16"_s, u"<td width='8%'><strong>Quantidade</strong></td>"_s, 32, 156),
        Fixo(u"T17"_s, u"<td width='8%'><strong>Valor Unitário</strong></td>"_s, 32, 156),
        Fixo(u"T18"_s, u"<td width='8%'><strong>Valor Total</strong></td>"_s, 32, 156),
        Fixo(u"T19"_s, u"</tr>"_s, 28, 156),
    };
    // One opening per column, in print order. Lots have no sequence column, and their first cell
    // has a single blank after td, unlike the first cell of an item row.
    const QString aberturas[] = {u"<td align='center' valign='middle'>"_s,
                                 u"<td valign='middle'>"_s,
                                 u"<td valign='middle'>"_s,
                                 u"<td align='center' valign='middle'>"_s,
                                 u"<td align='right' valign='middle'>"_s,
                                 u"<td align='right' valign='middle'>"_s,
                                 u"<td align='right' valign='middle'>"_s};
    // Each row needs at least seven texts, as the loop reads c[0] to c[6].
    for (const QStringList& c : l.linhas) {
        p += Fixo(u"T20 <tr>"_s, u"<tr>"_s, 28, 152);
        // The width is worked out from the tag, 30 plus its length, so here too the value starts
        // right after the opening.
        for (int k = 0; k < 7; ++k)
            p += Celula(u"T20 cell "_s + QString::number(k + 1), aberturas[k], 30 + int(aberturas[k].size()), c[k]);
        p += Fixo(u"T20 </tr>"_s, u"</tr>"_s, 28, 33);
    }
    // These widths are exact, 24 + 8 = 32 for T21, so the lot ends without trailing blanks and the
    // next piece starts directly after the rule.
    p += {
        Fixo(u"T21"_s, u"</tbody>"_s, 24, 32),
        Fixo(u"T22"_s, u"</table>"_s, 20, 28),
        Fixo(u"T23"_s, u"<hr>"_s, 8, 12),
    };
    return p;
}

// The lot tables sit one after another inside a single row and column, and the grand total comes
// once, after the last of them.
QList<PecaPagina> TabelasLote(const QList<LoteEsperado>& lotes, const QString& totalGeral)
{
    QList<PecaPagina> p{
        Fixo(u"L1"_s, u"<div class='row'>"_s, 10, 156),
        Fixo(u"L2"_s, u"<div class='col-md-12'>"_s, 15, 156),
    };
    // TabelaLote puts a closing rule in each lot, so nothing has to be added between two of them.
    for (const LoteEsperado& l : lotes) p += TabelaLote(l);
    // In L6 the blank after the currency sign lies inside the strong tag and the width is exact,
    // 22 + 90 = 112. The item table does it the other way round, with the blank after the closing
    // tag.
    p += {
        Fixo(u"L4"_s, u"<div class='row'>"_s, 20, 155),
        Fixo(u"L5"_s, u"<div class='col-md-8'>&nbsp;</div>"_s, 25, 155),
        Fixo(u"L6"_s, u"<div class='col-md-4 text-right text-info'><h4><strong>Valor Total dos Lotes: R$ </strong>"_s,
             22, 112),
        Valor(u"L7"_s, totalGeral),
        Fixo(u"L8"_s, u"</h4></div>"_s, 0, 11),
        Fixo(u"L9"_s, u"</div>"_s, 20, 155),
        Fixo(u"L10"_s, u"</div>"_s, 14, 155),
        Fixo(u"L11"_s, u"</div>"_s, 12, 155),
    };
    return p;
}

// Trailing blanks of a fixed segment of the table.
int Sobra(const PecaPagina& p) { return p.largura - p.recuo - int(p.texto.size()); }

} // namespace

// The header trims its values and then shows them escaped. The sample data is changed in a few
// fields to carry outer blanks, markup characters and an empty mask.
TEST(CabecalhoProposta, SegmentoASegmentoComValoresAparadosEEscapados)
{
    DadosDocumentoProposta d = AmostraProposta::Dados();
    // Blanks outside and markup characters inside, so one value shows both treatments.
    d.NomeFornecedor = u"  A&B <COMÉRCIO> LTDA  "_s;
    d.Txt_CidFrn = u" Campinas "_s;
    d.Txt_OrgaoExp = u" SSP/SP "_s;
    // A masked box nobody filled still holds its mask as text, so it is not an empty string.
    d.Msk_FaxFrn = u"(__) ____-____"_s;

    // Body name, process and document line are separate arguments and are trimmed like the fields
    // of d.
    const QString t
        = MontaCabecalhoProposta(u"  PREFEITURA <SUL> & CIA  "_s, u" 000123/2024 "_s, u" CNPJ12.345.678/0001-95 "_s, d);

    // The process and document texts were given with outer blanks and are expected without them.
    // The date is written as day, month and year.
    const ValoresCabecalho v{u"PREFEITURA &lt;SUL&gt; &amp; CIA"_s,
                             u"30/08/2024"_s,
                             u"000123/2024"_s,
                             u"A&amp;B &lt;COMÉRCIO&gt; LTDA"_s,
                             u"CNPJ12.345.678/0001-95"_s,
                             u"123.456.789.110"_s,
                             u"Campinas"_s,
                             u"SP"_s,
                             u"Rua das Flores, 100"_s,
                             u"(19) 3232-1010"_s,
                             u""_s, // the fax box left empty prints empty, not its mask
                             u"vendas@exemplo.com.br"_s,
                             u"Banco Exemplo"_s,
                             u"1234-5"_s,
                             u"98765-4"_s,
                             u"Maria da Silva"_s,
                             u"12.345.678-9"_s,
                             u"SSP/SP"_s,
                             u"Casada"_s,
                             u"Brasileira"_s,
                             u"123.456.789-09"_s,
                             u"maria@exemplo.com.br"_s};
    const QList<PecaPagina> tabela = TabelaCabecalho(v);
    // The notes under the table: label segments end in exactly one blank, A64 in two.
    for (const PecaPagina& p : tabela) {
        // Leaves the label pieces alone: values are told by their negative indentation, and a
        // piece that does not end in a closing strong tag is no label.
        if (p.recuo < 0 || !p.texto.endsWith(u"</strong>") || p.texto.startsWith(u"<h3")) continue;
        // This looks at the table typed above, not at the page. It catches a width miscounted by
        // hand: A64 has 20 + 27 = 47 characters in a width of 49, hence two.
        EXPECT_EQ(Sobra(p), p.nome == u"A64" ? 2 : 1) << p.nome.toStdString();
    }
    // An empty text means that all pieces matched; otherwise the returned text appears in the
    // failure output.
    EXPECT_EQ(ConfereSegmentos(t, tabela), "");
}

// The line itself stays on the page, label and closing tag, with nothing between them.
TEST(CabecalhoProposta, SemDataDeValidadeAceitaALinhaFicaVazia)
{
    DadosDocumentoProposta d = AmostraProposta::Dados();
    // A default QDate is null and invalid, which stands for a box without a date.
    d.DataValidade = QDate();
    const QString t = MontaCabecalhoProposta(d.Txt_Nome, d.Txt_PrsLct, u"CNPJ"_s, d);
    // Rebuilds piece A24 with the same indentation and width, so the search finds the whole piece
    // and its end is where the value begins.
    const QString rotulo = SegmentoHtml::Monta(u"<p><strong>Validade de Proposta:</strong>", 19, 61);
    const qsizetype i = t.indexOf(rotulo);
    // Fatal because indexOf gives -1 when the label is absent, and the position taken below would
    // then be meaningless.
    ASSERT_GE(i, 0);
    // The four characters after the label are already the closing tag, so no value and no stray
    // blank came between.
    EXPECT_EQ(t.mid(i + rotulo.size(), 4).toStdString(), "</p>");
}

// The observations are escaped but not trimmed, unlike the header values.
TEST(RodapeProposta, SegmentoASegmentoComObservacoesSemAparar)
{
    // The text has 32 characters, so padding it to 800 adds 768 blanks. Escaping lengthens the
    // text but leaves those blanks as they were, which is why the expected value is the escaped
    // text plus 800 - 32 blanks.
    const QString observacoes = (u"  Entrega <imediata> & sem custo"_s).leftJustified(800);
    const QList<PecaPagina> tabela
        = TabelaRodape(u"  Entrega &lt;imediata&gt; &amp; sem custo"_s + QString(800 - 32, u' '));
    // The list counts from 0, so index 4 is C5 and index 7 is C8. Their single trailing blank
    // keeps the last word apart from the first one of the next piece.
    EXPECT_EQ(Sobra(tabela[4]), 1) << "C5 runs on into C6";
    EXPECT_EQ(Sobra(tabela[7]), 1) << "C8 runs on into C9";
    EXPECT_EQ(ConfereSegmentos(MontaRodapeProposta(observacoes), tabela), "");
}

// Cells are escaped but keep their blanks, and the brand moves: the grid has it after the unit
// value, the page right after the description.
TEST(TabelaItens, SegmentoASegmentoComCelulasComoEstaoNaGrade)
{
    auto g = AmostraProposta::GradeItens();
    // The grid is handed to the builder without the preparation step, so the cells must come out
    // as typed here.
    g->AdicionaLinha({u"K"_s, u"1"_s, u"A-1"_s, u"UN"_s, u" Caneta <azul> & preta "_s, u"10,0000"_s, u"1,5000"_s,
                      u" BIC "_s, u"15,0000"_s, QString(), u"1"_s});
    g->AdicionaLinha({u"K"_s, u"2"_s, u"B-2"_s, u"CX"_s, u"Papel"_s, u"2,0000"_s, u"3,0000"_s, u"."_s, u"6,0000"_s,
                      QString(), u"2"_s});
    // This third row lies past the last row asked for and must not appear.
    g->AdicionaLinha({u"K"_s, u"3"_s, u"C-3"_s, u"UN"_s, u"Fora da página"_s, u"1,0000"_s, u"1,0000"_s, u"X"_s,
                      u"1,0000"_s, QString(), u"3"_s});

    // First and last row are both included and count from 1. The total is the sum of the two rows,
    // 15 + 6 = 21, passed in as finished text.
    const QString t = MontaTabelaItens(*g, 1, 2, u"21,000"_s);

    EXPECT_EQ(ConfereSegmentos(
                  t,
                  TabelaItens({{u"1"_s, u"A-1"_s, u" Caneta &lt;azul&gt; &amp; preta "_s, u" BIC "_s, u"UN"_s,
                                u"10,0000"_s, u"1,5000"_s, u"15,0000"_s},
                               {u"2"_s, u"B-2"_s, u"Papel"_s, u"."_s, u"CX"_s, u"2,0000"_s, u"3,0000"_s, u"6,0000"_s}},
                              u"21,000"_s)),
              "");
}

// Two lots of one row each, enough to show that a lot closes before the next one opens.
TEST(TabelasLote, SegmentoASegmento)
{
    auto g = AmostraProposta::GradeOculta();
    // The grid keeps four decimals, 2,0000, while the lot's own total comes out with three, 2,000.
    // The number cell is printed with its leading zeros.
    AmostraProposta::AcrescentaItemLote(*g, u"P1"_s, u"0001"_s, u"1,0000"_s, u"2,0000"_s);
    // The brand carries markup characters to show that lot cells are escaped as well.
    AmostraProposta::AcrescentaItemLote(*g, u"P2"_s, u"0002"_s, u"2,5000"_s, u"5,0000"_s, u"<X&Y>"_s);

    const auto t = MontaTabelasLote(*g, 1, 2, u"7,000"_s);

    // The result is optional, so this has to stop the test before it is dereferenced below.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(
        ConfereSegmentos(
            *t,
            TabelasLote(
                {{u"0001"_s,
                  u"2,000"_s,
                  {{u"P1"_s, u"Material P1"_s, u"ACME"_s, u"CX"_s, u"2,0000"_s, u"1,0000"_s, u"2,0000"_s}}},
                 {u"0002"_s,
                  u"5,000"_s,
                  {{u"P2"_s, u"Material P2"_s, u"&lt;X&amp;Y&gt;"_s, u"CX"_s, u"2,0000"_s, u"2,5000"_s, u"5,0000"_s}}}},
                u"7,000"_s)),
        "");
}

// Catches what the block tests cannot: text lost or added where one block meets the next.
TEST(PaginaInteira, CabecalhoItensERodapeNaOrdem)
{
    // The whole page, built the way the document step builds it, read back block by block.
    auto g = AmostraProposta::GradeItens();
    AmostraProposta::AcrescentaItem(*g, 1, u"4,0000"_s);
    const DadosDocumentoProposta d = AmostraProposta::Dados();
    // The order of this sum is the page order. LinhaDocumento picks which of the two numbers the
    // header shows, and here it is the CNPJ.
    const QString t = MontaCabecalhoProposta(d.Txt_Nome, d.Txt_PrsLct, LinhaDocumento(d.Msk_CpfFrn, d.Msk_CnpjFrn), d)
        + MontaTabelaItens(*g, 1, 1, u"4,000"_s) + MontaRodapeProposta(d.Observacoes);
    // Where the next block must begin. Each comparison starts from it and writes back the place it
    // reached.
    qsizetype pos = 0;
    // The sample values are used as they are, which works because trimming and escaping leave them
    // unchanged. The fax is written empty, as its box holds just the mask.
    const ValoresCabecalho v{
        d.Txt_Nome,        u"30/08/2024"_s, d.Txt_PrsLct,   d.NomeFornecedor,  u"CNPJ12.345.678/0001-95"_s,
        d.Txt_IncEstadual, d.Txt_CidFrn,    d.Txt_Estado,   d.Txt_Endereco,    d.Msk_TelFrn,
        QString(),         d.Txt_Email,     d.Txt_Banco,    d.Txt_Agencia,     d.Txt_Conta,
        d.Txt_NomRep,      d.Txt_RgRep,     d.Txt_OrgaoExp, d.Txt_EstadoCivil, d.Txt_Nacionalidade,
        d.Msk_CpfRep,      d.Txt_EmailRep};
    // Fatal, because after a mismatch pos would not mark the start of the item table.
    ASSERT_EQ(ConfereSegmentos(t, TabelaCabecalho(v), 0, false, &pos), "");
    // Starts at the end of the header, so an extra blank between the two blocks fails here.
    ASSERT_EQ(ConfereSegmentos(t,
                               TabelaItens({{u"1"_s, u"IT1"_s, u"Item número 1"_s, u"ACME"_s, u"UN"_s, u"1,0000"_s,
                                             u"4,0000"_s, u"4,0000"_s}},
                                           u"4,000"_s),
                               pos, false, &pos),
              "");
    // The footer is the last block, so no end position is asked for.
    EXPECT_EQ(ConfereSegmentos(t, TabelaRodape(d.Observacoes), pos), "");
}

// The two masked boxes as the screen holds them and the line the page must write.
struct CasoDocumento {
    const char* nome;
    const char16_t* cpf;
    const char16_t* cnpj;
    const char16_t* linha;
};

// Runs on plain strings, without the fixture or a grid.
class LinhaDocumentoTeste : public testing::TestWithParam<CasoDocumento> { };

// The CPF is taken as soon as it has a digit; otherwise the line shows the CNPJ box, whatever that
// holds.
TEST_P(LinhaDocumentoTeste, EscolheOCampoPreenchido)
{
    const CasoDocumento& c = GetParam();
    EXPECT_EQ(LinhaDocumento(QString::fromUtf16(c.cpf), QString::fromUtf16(c.cnpj)).toStdString(),
              QString::fromUtf16(c.linha).toStdString());
}

// A CPF begun but not finished, 123.___.___-__, is still the one printed. With both boxes blank
// the line carries the empty CNPJ mask and not an empty text. The prefixes differ as well: the CPF
// has a colon and a blank after it, the CNPJ is joined to its number.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaDocumentoTeste,
    testing::Values(CasoDocumento{"Cnpj", u"___.___.___-__", u"12.345.678/0001-95", u"CNPJ12.345.678/0001-95"},
                    CasoDocumento{"Cpf", u"123.456.789-09", u"__.___.___/____-__", u"CPF: 123.456.789-09"},
                    CasoDocumento{"CpfIncompleto", u"123.___.___-__", u"", u"CPF: 123.___.___-__"},
                    CasoDocumento{"NenhumPreenchido", u"___.___.___-__", u"__.___.___/____-__",
                                  u"CNPJ__.___.___/____-__"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A text as typed and the same text as it must stand in the page source.
struct CasoEscape {
    const char* nome;
    const char16_t* valor;
    const char16_t* escrito;
};

class EscapaTeste : public testing::TestWithParam<CasoEscape> { };

// The browser turns the written form back into what was typed, so markup in a value shows as
// characters and builds no tags.
TEST_P(EscapaTeste, ValorApareceComoDigitado)
{
    EXPECT_EQ(SegmentoHtml::Escapa(QString::fromUtf16(GetParam().valor)).toStdString(),
              QString::fromUtf16(GetParam().escrito).toStdString());
}

// A typed reference must show as typed, so its ampersand is escaped again: &amp; becomes
// &amp;amp;. The ampersand of a reference made by the escaping itself must not be touched, or <
// would end up as &amp;lt;. Quotes stay because the values stand between tags and not inside
// attributes.
INSTANTIATE_TEST_SUITE_P(Casos, EscapaTeste,
                         testing::Values(CasoEscape{"SemEspeciais", u"Papel A4 ção", u"Papel A4 ção"},
                                         CasoEscape{"EComercial", u"A&B", u"A&amp;B"},
                                         CasoEscape{"Tags", u"<b>x</b>", u"&lt;b&gt;x&lt;/b&gt;"},
                                         CasoEscape{"ReferenciaDigitada", u"&amp;", u"&amp;amp;"},
                                         CasoEscape{"AspasFicam", u"'\"", u"'\""}),
                         [](const auto& info) { return std::string(info.param.nome); });
