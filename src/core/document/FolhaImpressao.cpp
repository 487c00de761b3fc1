#include "FolhaImpressao.h"

QString FolhaImpressao()
{
    // The page-number box is the standard way to write "Página N de M"; engines that do not
    // know page-margin boxes leave the sheet without it. The text is escaped so the rule
    // stays ASCII inside a page of any code page.
    return QStringLiteral(
        "@page { size: A4 portrait; margin: 15mm 12mm 15mm 12mm;"
        " @bottom-right { content: 'P\\E1gina ' counter(page) ' de ' counter(pages); font-size: 8pt; } }\n"
        "html, body { background: #ffffff; }\n"
        "body { font-size: 11px; }\n"
        "h3 { font-size: 18px; } h4 { font-size: 14px; }\n"
        "* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
        ".container-fluid { padding-left: 0; padding-right: 0; }\n"
        // Columns fixed by each table's own column group, word-wrapped inside them.
        ".table { table-layout: fixed; width: 100%; margin-bottom: 8px; font-size: 10px; }\n"
        ".table td { word-wrap: break-word; overflow-wrap: break-word; }\n"
        ".table > thead { display: table-header-group; break-inside: avoid; page-break-inside: avoid; }\n"
        ".table.mero-lote { break-inside: avoid; page-break-inside: avoid; }\n"
        ".table > thead > tr, .table > tbody > tr { break-inside: avoid; page-break-inside: avoid; }\n"
        // The last rows, the totals and the declaration travel together, as one last row.
        ".table > tbody > tr.mero-fim, .table > tbody > tr.mero-fim > td.mero-fim { background: #ffffff; }\n"
        ".table > tbody > tr.mero-fim > td.mero-fim { padding: 0; border: 0; }\n"
        ".table.mero-continua { margin-bottom: 0; }\n"
        // The cells draw the grid; a frame of the table itself would also box the declaration.
        ".table-bordered { border: 0; }\n"
        ".mero-fecho { break-inside: avoid; page-break-inside: avoid; }\n"
        // An inline block is never cut: it goes whole to the next sheet when it does not fit.
        ".mero-inteiro { display: inline-block; width: 100%; vertical-align: top; }\n"
        ".mero-folha + .mero-folha { break-before: page; page-break-before: always; }\n"
        // The blank lines that end a page would only push an empty sheet out.
        ".mero-folha > .container-fluid > br { display: none; }\n"
        "@media screen { .mero-folha + .mero-folha { border-top: 2px dashed #999999; margin-top: 24px; } }\n");
}
