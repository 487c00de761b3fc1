/*
 * Builds the HTML text that stands before and after the item tables of a proposal page.
 * MontaCabecalhoProposta leaves html, body and the container div open, and MontaRodapeProposta
 * closes them, so the two belong around the same page. Fixed markup goes through Acrescenta with
 * an indent and a width, while box texts are escaped and appended without either. LinhaDocumento
 * and SemMascaraVazia settle what a masked box prints.
 */
#include "core/document/DocumentoProposta.h"

#include "core/document/SegmentoHtml.h"

#include "core/common/Mascaras.h"

using SegmentoHtml::Acrescenta;
using SegmentoHtml::Escapa;

QString LinhaDocumento(const QString& textoCpf, const QString& textoCnpj)
{
    // The CPF wins when both boxes are filled, and the CNPJ is taken when both are empty,
    // placeholders included. The comparison is exact, so the text must come as the box displays
    // it, mask and all.
    if (textoCpf != QStringView(CpfVazio)) return QStringLiteral("CPF: ") + textoCpf;
    return QStringLiteral("CNPJ") + textoCnpj;
}

// A box is empty when it shows placeholders and literals only, in whichever form its mask
// takes (a telephone box has a fixed-line and a mobile form).
QString SemMascaraVazia(const QString& texto)
{
    // One letter or digit is enough to count as filled, and the text is then given back whole,
    // with any placeholders left in it.
    for (const QChar c : texto)
        if (c.isLetterOrNumber()) return texto;
    // Text with neither letters, digits nor placeholders, such as a lone dash, did not come from
    // an empty mask and is kept.
    return texto.contains(Mascaras::Marcador) ? QString() : texto;
}

namespace {

// Trims the outer blanks, then escapes, so that a typed "<" or "&" prints as text instead of
// acting as markup.
QString Valor(const QString& texto) { return Escapa(texto.trimmed()); }

// A label segment of the data lines, then its value and the closing text.
void Campo(QString& t, QStringView rotulo, int recuo, int largura, const QString& valor, QStringView fim = u"</p>")
{
    // The width counts the indent and sets the gap before the value. For "Banco:" the indent of 20
    // and the 26 characters of the segment make 46, so the width of 47 leaves one blank. A label
    // that changes length needs a new width.
    Acrescenta(t, rotulo, recuo, largura);
    t += Valor(valor);
    t += fim;
}

} // namespace

QString MontaCabecalhoProposta(const QString& nomeOrgaoLicitante, const QString& processoLicitatorio,
                               const QString& linhaDocumento, const DadosDocumentoProposta& d)
{
    QString t;
    // Room set aside to spare reallocations, not a limit: longer box texts still fit.
    t.reserve(12000);
    Acrescenta(t, u"<!doctype html>", 0, 156);
    Acrescenta(t, u"<html>", 4, 156);
    Acrescenta(t, u"<head>", 4, 156);
    // The page has to be written to disk in this encoding, or the accented letters of the fixed
    // text show wrongly.
    Acrescenta(t, u"<meta charset='iso-8859-1'>", 7, 156);
    Acrescenta(t, u"<meta http-equiv='X-UA-Compatible' content='IE=edge'>", 8, 156);
    Acrescenta(t, u"<meta name='viewport' content='width=device-width, initial-scale=1'>", 8, 156);
    Acrescenta(t, u"<meta name='Quintor - Desenvolvimento' content='Sistemas'>", 8, 156);
    Acrescenta(t, u"<title>PROPOSTA</title>", 8, 156);
    // A relative link: the stylesheet must lie in the same folder as the page.
    Acrescenta(t, u"<link rel='stylesheet' type='text/css' href='proposta.min.css' >", 8, 156);
    Acrescenta(t, u"</head>", 4, 156);
    // The indent takes up the full width, which leaves a line of blanks.
    Acrescenta(t, u"", 156, 156);
    Acrescenta(t, u"<body>", 4, 156);
    Acrescenta(t, u"<div class='container-fluid'>", 7, 148);
    Acrescenta(t, u"<div class='row'>", 11, 152);
    Acrescenta(t, u"<div class='col-md-12 text-center'>", 15, 156);
    // Here 19 and 37 characters make exactly 56, so the name follows the tag without a blank.
    Acrescenta(t, u"<h3 class='alert alert-info'><strong>", 19, 56);
    t += Valor(nomeOrgaoLicitante);
    Acrescenta(t, u"</strong></h3>", 0, 65);
    Acrescenta(t, u"<h4 class='text-info'>Proposta de Preços</h4>", 20, 156);
    Acrescenta(t, u"</div>", 16, 156);
    Acrescenta(t, u"</div>", 12, 156);
    Acrescenta(t, u"<div class='row'>", 12, 156);
    Acrescenta(t, u"<div class='col-md-12'>", 15, 156);
    // The short date form of a Brazilian system; no date accepted yet prints nothing.
    Campo(t, u"<p><strong>Validade de Proposta:</strong>", 19, 61,
          d.DataValidade.isValid() ? d.DataValidade.toString(u"dd/MM/yyyy") : QString());
    Campo(t, u"<p><strong>Processo:</strong>", 23, 53, processoLicitatorio);
    Campo(t, u"<p><strong>Razão Social do Licitante:</strong>", 20, 67, d.NomeFornecedor);
    // `linhaDocumento` is printed as given; unlike the telephone, fax and representative's CPF
    // below, it does not pass through SemMascaraVazia.
    Campo(t, u"<p><strong>Documento:</strong>", 20, 51, linhaDocumento, u" </p>");
    Campo(t, u"<p><strong>Insc. Estadual:</strong>", 20, 56, d.Txt_IncEstadual);
    // Two values share this paragraph, which Campo cannot do since it closes after one. The
    // identity and marital status lines are put together by hand for the same reason.
    Acrescenta(t, u"<p><strong>Cidade:</strong>", 20, 48);
    t += Valor(d.Txt_CidFrn);
    t += u" <strong>&nbsp;Estado:</strong> ";
    t += Valor(d.Txt_Estado);
    t += u"</p>";
    Campo(t, u"<p><strong>Endereço:</strong>", 20, 50, d.Txt_Endereco);
    Campo(t, u"<p><strong>Telefone:</strong>", 20, 50, SemMascaraVazia(d.Msk_TelFrn), u" </p>");
    Campo(t, u"<p><strong>Fax: </strong>", 20, 46, SemMascaraVazia(d.Msk_FaxFrn), u" </p>");
    Campo(t, u"<p><strong>Email:</strong>", 20, 47, d.Txt_Email);
    Acrescenta(t, u"<hr>", 20, 156);
    Acrescenta(t, u"", 156, 156);
    Acrescenta(t, u"<p><strong>INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)</strong></p>", 20, 156);
    Campo(t, u"<p><strong>Banco:</strong>", 20, 47, d.Txt_Banco, u" </p>");
    Campo(t, u"<p><strong>Agência:</strong>", 20, 49, d.Txt_Agencia, u" </p>");
    Campo(t, u"<p><strong>Conta:</strong>", 20, 47, d.Txt_Conta, u" </p>");
    Acrescenta(t, u"<hr>", 20, 156);
    Acrescenta(t, u"", 156, 156);
    Acrescenta(t, u"<p><strong>REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO</strong></p>", 20, 156);
    Campo(t, u"<p><strong>Nome:</strong>", 20, 46, d.Txt_NomRep);
    Acrescenta(t, u"<p><strong>Identidade:</strong>", 20, 52);
    t += Valor(d.Txt_RgRep);
    t += u" &nbsp;<strong>Orgão Expedidor:</strong>";
    t += Valor(d.Txt_OrgaoExp);
    t += u"</p>";
    Acrescenta(t, u"<p><strong>Estado Civil:</strong>", 20, 54);
    t += Valor(d.Txt_EstadoCivil);
    t += u" &nbsp; <strong>Nacionalidade:</strong> ";
    t += Valor(d.Txt_Nacionalidade);
    t += u"</p>";
    Campo(t, u"<p><strong>CPF:</strong>", 20, 45, SemMascaraVazia(d.Msk_CpfRep));
    Campo(t, u"<p><strong>E-mail:</strong>", 20, 49, d.Txt_EmailRep);
    Acrescenta(t, u"</div>", 16, 156);
    Acrescenta(t, u"</div>", 12, 156);
    // The row and column divs are closed by now, but the container, body and html stay open for
    // the tables and the footer.
    Acrescenta(t, u"<hr>", 12, 156);
    return t;
}

QString MontaRodapeProposta(const QString& observacoes)
{
    QString t;
    t.reserve(4500);
    Acrescenta(t, u"<hr>", 12, 155);
    Acrescenta(t, u"<div class='row'>", 12, 155);
    Acrescenta(t, u"<div class='col-md-12'>", 15, 155);
    Acrescenta(t, u"<small>", 19, 151);
    // The sentence is cut into segments that run on from each other, so each width must leave the
    // blank between words: 24 and 95 characters make 119, and 120 keeps "prazos" apart from
    // "acima".
    Acrescenta(t, u"Declaramos para todos os efeitos legais que, ao apresentar esta proposta, com os preço e prazos",
               24, 120);
    Acrescenta(t,
               u"acima indicados, estamos de pleno acordo com as condições gerais e especiais estabelecidas para esta "
               u"licitação, as quais",
               0, 121);
    Acrescenta(t, u"nos submetemos incondicional e integralmente.<br>", 0, 49);
    Acrescenta(t, u"Declaramos também que até a presente data inexistem fatos impeditivos a participação desta", 24,
               115);
    Acrescenta(
        t, u"empresa ao presente certame licitatório, ciente da obrigatoriedade de declarar ocorrências posteriores.",
        0, 103);
    Acrescenta(t, u"</small>", 20, 155);
    Acrescenta(t, u"<br><br><br><br>", 20, 155);
    Acrescenta(t, u"<p class='text-center'>", 20, 155);
    Acrescenta(t, u"Assinatura: ____________________________________________________ Data ____/____/_______", 23, 155);
    Acrescenta(t, u"</p>", 20, 155);
    Acrescenta(t, u"<br><br>", 20, 155);
    Acrescenta(t, u"<p class='text-center'><small>", 20, 155);
    Acrescenta(t, u"<strong>Observações: </strong>", 23, 53);
    // Escaped but not trimmed, unlike the header's values, so the record's trailing blanks stay in
    // the page.
    t += Escapa(observacoes);
    Acrescenta(t, u"</small></p>", 20, 155);
    Acrescenta(t, u"</div>", 16, 155);
    Acrescenta(t, u"</div>", 12, 155);
    Acrescenta(t, u"<br><br><br><br>", 12, 155);
    // Closes the container div that MontaCabecalhoProposta opened; the row and column closed just
    // above are the footer's own.
    Acrescenta(t, u"</div>", 8, 14);
    Acrescenta(t, u"</body>", 4, 11);
    // The last widths fit their text exactly (0 and 7 characters here), so nothing follows the
    // closing tag.
    Acrescenta(t, u"</html>", 0, 7);
    return t;
}
