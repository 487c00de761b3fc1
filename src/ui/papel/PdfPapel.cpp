/*
 * Turns a proposal into PDF bytes held in memory. Gera sets up the writer's page, resolution and
 * metadata, builds the drawing from that writer, then paints it through a callback that starts new
 * pages. The result is read only after the writer and its buffer have gone out of scope. Failure
 * is told by an empty optional, with a message in `erro`.
 */
#include "ui/papel/PdfPapel.h"

#include "ui/papel/DesenhoPapel.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString Xml(QString t)
{
    // The ampersand goes first: "A<B" gives "A&lt;B", while replacing it last would turn that into
    // "A&amp;lt;B".
    return t.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

// The document's description for readers that look at XMP: its title and its author, the
// supplier who signs it.
QByteArray Xmp(const PapelProposta& papel)
{
    // Both values go in through one arg call, so a "%2" inside the title stays as text instead of
    // taking the author.
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
        "<xmp:CreatorTool>MERO</xmp:CreatorTool>"
        "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
                            .arg(Xml(papel.titulo), Xml(papel.autor));
    return xmp.toUtf8();
}

} // namespace

namespace PdfPapel {

void PreparaFolha(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 10),
                                          QPageLayout::Millimeter));
}

std::optional<QByteArray> Gera(const PapelProposta& papel, QString& erro)
{
    QByteArray pdf;
    {
        // Declared before the writer, so it is destroyed after it: the writer still has an open
        // device while it closes.
        QBuffer saida(&pdf);
        saida.open(QIODevice::WriteOnly);
        QPdfWriter escritor(&saida);
        PreparaFolha(escritor);
        escritor.setResolution(600);
        escritor.setTitle(papel.titulo);
        escritor.setCreator(QStringLiteral("MERO"));
        escritor.setDocumentXmpMetadata(Xmp(papel));
        const DesenhoPapel desenho(papel, escritor);
        QPainter pintor;
        if (!pintor.begin(&escritor)) {
            erro = QStringLiteral("Não foi possível preparar o PDF da proposta.");
            return std::nullopt;
        }
        // The drawing asks for each further page through this callback, whose result tells whether
        // the writer could start it.
        desenho.Desenha(pintor, [&] { return escritor.newPage(); });
        pintor.end();
    }
    if (pdf.isEmpty()) {
        erro = QStringLiteral("Não foi possível preparar o PDF da proposta.");
        return std::nullopt;
    }
    return pdf;
}

} // namespace PdfPapel
