// Writes the sample quotations in examples/: what a public body's system sends to a
// supplier, so that a newcomer can open one at once. Run by hand when the samples change:
//   cmake --build build --target mero_gera_exemplos && build/bin/mero_gera_exemplos examples
#include "core/exchange/GravadorArquivoItens.h"
#include "core/exchange/RegistroItem.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <vector>

namespace {

// One sample line, held as pointers to string literals, so the tables need no ownership. Texts are
// UTF-8 and pass through QString::fromUtf8 in Grava, so this source has to stay in that encoding.
struct Item {
    const char* codigo;
    const char* unidade;
    const char* descricao;
    // Kept as text and passed on unparsed, so "1.500" reaches the record with its thousands dot.
    const char* quantidade;
    // Zero means the item belongs to no lot; a positive number also changes which code field Grava
    // fills.
    int lote;
};

// The check digits of a CNPJ root of 12 digits.
QString CompletaCnpj(const QString& doze)
{
    // Starts with the 12 digits and grows by one in each pass. The second weight list has 13
    // entries because it also covers the check digit just appended, so the two lists can't be
    // swapped.
    QString c = doze;
    for (const auto& pesos : {std::vector<int>{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                              std::vector<int>{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}}) {
        int soma = 0;
        // Needs at least 12 characters, all digits: the index is not checked against the length,
        // and digitValue gives -1 for a non-digit.
        for (size_t i = 0; i < pesos.size(); ++i) soma += c[qsizetype(i)].digitValue() * pesos[i];
        const int resto = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0.
        // For 112233440001 the first sum is 124, remainder 3, digit 8; the second is 137,
        // remainder 5, digit 6, giving 11223344000186.
        c += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return c;
}

// Writes one quotation file, one record per item in table order. Returns false at the first step
// that fails, and in that case Conclui is not called.
bool Grava(const QString& caminho, LayoutItem layout, const QString& prefixo, const QString& cliente,
           const QString& observacoes, const std::vector<Item>& itens)
{
    GravadorArquivoItens g;
    if (!g.Comeca(caminho, layout)) return false;
    int n = 0;
    for (const Item& i : itens) {
        ++n;
        RegistroItem r(layout);
        r.Define(CampoItem::Chave, prefixo);
        // An item fills only one of the two code fields: lot 1 puts "20.01.001" in CodItemLote,
        // lot 0 puts "10.01.001" in CodItem.
        r.Define(i.lote > 0 ? CampoItem::CodItemLote : CampoItem::CodItem, QString::fromUtf8(i.codigo));
        r.Define(CampoItem::Unidade, QString::fromUtf8(i.unidade));
        r.Define(CampoItem::Descricao, QString::fromUtf8(i.descricao));
        r.Define(CampoItem::Quantidade, QString::fromUtf8(i.quantidade));
        r.Define(CampoItem::NomeCliente, cliente);
        r.Define(CampoItem::Observacoes, observacoes);
        r.Define(CampoItem::NumLote, QString::number(i.lote));
        // The count runs through the whole file and does not restart per lot: "20.01.004", sixth
        // in kMerenda, gets 6 although it is the fourth item of lot 1.
        r.Define(CampoItem::Sequencia, QString::number(n));
        r.Define(CampoItem::SeqRegistro, QString::number(n));
        r.Define(CampoItem::Marcador, QStringLiteral("#"));
        if (!g.Acrescenta(r)) return false;
    }
    return g.Conclui();
}

const std::vector<Item> kMaterialEscritorio = {
    {"10.01.001", "RESMA", "Papel sulfite A4, 75 g/m², branco, pacote com 500 folhas, certificação FSC", "200", 0},
    {"10.01.014", "CX", "Caneta esferográfica azul, ponta média 1,0 mm, corpo transparente, caixa com 50 unidades", "30", 0},
    {"10.01.015", "CX", "Caneta esferográfica vermelha, ponta média 1,0 mm, caixa com 50 unidades", "10", 0},
    {"10.02.003", "UNIDADE", "Grampeador de mesa metálico, capacidade para 25 folhas, grampos 26/6", "15", 0},
    {"10.02.004", "CX", "Grampo 26/6 galvanizado, caixa com 5.000 unidades", "40", 0},
    {"10.03.010", "UNIDADE", "Pasta suspensa marmorizada com haste plástica e etiqueta", "500", 0},
    {"10.03.022", "PCT", "Envelope ofício branco 114 x 229 mm, pacote com 100 unidades", "25", 0},
    {"10.04.001", "UNIDADE", "Toner compatível para impressora laser monocromática, rendimento 3.000 páginas", "12", 0},
    {"10.05.007", "M", "Fita adesiva transparente 45 mm x 45 m", "60", 0},
    {"10.06.002", "UNIDADE", "Calculadora de mesa 12 dígitos, solar e bateria, visor inclinado", "8", 0},
};

// The lots are deliberately not contiguous: lot 1 returns after lot 2, and lot 2 after lot 3.
// Sorting the table would lose that case from the sample.
const std::vector<Item> kMerenda = {
    {"20.01.001", "KG", "Arroz agulhinha tipo 1, pacote de 5 kg, safra recente", "1.500", 1},
    {"20.01.002", "KG", "Feijão carioca tipo 1, pacote de 1 kg", "800", 1},
    {"20.01.003", "L", "Óleo de soja refinado, garrafa PET de 900 ml", "300", 1},
    {"20.02.001", "KG", "Carne bovina moída de primeira, congelada, embalagem a vácuo de 1 kg", "400", 2},
    {"20.02.002", "KG", "Filé de peito de frango sem osso, congelado, embalagem de 1 kg", "600", 2},
    {"20.01.004", "KG", "Açúcar cristal, pacote de 5 kg", "250", 1},
    {"20.03.001", "DZ", "Ovos de galinha brancos, tipo grande, bandeja com 30 unidades", "120", 3},
    {"20.03.002", "L", "Leite UHT integral, caixa de 1 litro", "2.000", 3},
    {"20.02.003", "KG", "Peixe tilápia em filé, congelado, sem espinhas", "150", 2},
};

const std::vector<Item> kLimpeza = {
    {"30.001", "L", "Água sanitária 2,5% de cloro ativo, galão de 5 litros", "100", 0},
    {"30.002", "L", "Detergente líquido neutro, frasco de 500 ml", "240", 0},
    {"30.003", "PCT", "Saco para lixo 100 litros, preto, reforçado, pacote com 100 unidades", "50", 0},
    {"30.004", "UNIDADE", "Vassoura de nylon com cabo de madeira de 1,20 m", "20", 0},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without an argument the folder is "examples", relative to the current directory.
    const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("examples"));
    const QString observacoes = QStringLiteral(
        "Prazo de entrega: até 15 dias corridos após o recebimento da nota de empenho. "
        "Frete CIF por conta do fornecedor. Pagamento em até 30 dias após o atesto da nota fiscal.");
    // The && chain stops at the first failure, so later samples are not attempted while earlier
    // ones stay written. Each key is 24 digits: the 14 of the completed CNPJ, then six and four
    // more from adjacent literals that the compiler joins before the + applies.
    const bool ok =
        Grava(pasta.filePath("COTACAO_SEM_LOTES.LCT"), LayoutItem::Atual,
              CompletaCnpj("465230150001") + "000457" "2026", QStringLiteral("PREFEITURA MUNICIPAL DE VILA NOVA"),
              observacoes, kMaterialEscritorio) &&
        Grava(pasta.filePath("COTACAO_COM_LOTES.LCT"), LayoutItem::Atual,
              CompletaCnpj("087654320001") + "000982" "2026",
              QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO DE SÃO JOSÉ"),
              QStringLiteral("Gêneros para a merenda escolar. Entrega parcelada conforme cronograma da nutricionista."),
              kMerenda) &&
        Grava(pasta.filePath("COTACAO_LAYOUT_ANTIGO.LCT"), LayoutItem::Antigo,
              CompletaCnpj("112233440001") + "000031" "2025", QStringLiteral("CÂMARA MUNICIPAL DE SANTA RITA"),
              observacoes, kLimpeza);
    // Both formats take the same single %s, so they must change together. The failure message
    // names the folder, not the file that failed.
    std::fprintf(ok ? stdout : stderr, ok ? "Exemplos gravados em %s\n" : "Falha ao gravar em %s\n",
                 qPrintable(pasta.path()));
    return ok ? 0 : 1;
}
