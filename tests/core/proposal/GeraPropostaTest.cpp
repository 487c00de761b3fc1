/*
 * Drives the proposal screen the way a person does: a quotation is loaded, rows are priced, the
 * validity date is typed and the button or Salvar is run. The tests then read the written .LCT
 * file back as fixed-size records and check fields by position, along with the messages, the focus
 * and the pages opened. The pessoa double collects messages and supplies answers, so it is cleared
 * just before a command whose messages are counted, and answers are queued before the command that
 * asks. Refused commands must leave the loaded items on the screen and no proposal file behind.
 */
#include "TelaPropostaTeste.h"

#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"

#include <QDir>
#include <QFileInfo>

using namespace TextosProposta;

namespace {

class GeraPropostaTest : public TelaPropostaTeste {
protected:
    // The folder the screen writes to as long as a test has not called DefinePastaDestino.
    QString Destino() { return programa.filePath("Arquivos"); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A file that
    // does not open therefore gives an empty list, and callers check the size before indexing. A
    // partial record at the end is reported as a failure and left out of the result.
    std::vector<QByteArray> Registros(const QString& caminho, int tamanho)
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.size() % tamanho, 0);
        std::vector<QByteArray> r;
        for (qsizetype i = 0; i + tamanho <= bytes.size(); i += tamanho) r.push_back(bytes.mid(i, tamanho));
        return r;
    }

    // 1-based positions, as the record layout counts them.
    static QByteArray Em(const QByteArray& registro, int posicao, int largura) { return registro.mid(posicao - 1, largura); }
    // Drops the padding on both sides, so it cannot tell where in the field the text was placed.
    // Use Em where the padding itself is part of what is checked, as in the key.
    static QByteArray Campo(const QByteArray& registro, int posicao, int largura)
    {
        return Em(registro, posicao, largura).trimmed();
    }
};

TEST_F(GeraPropostaTest, SemLotesPontaAPonta)
{
    // The three rows cover different sources for the same fields: values typed below, a brand left
    // blank, and a last row not touched at all, which keeps the brand it was loaded with.
    Carrega({{.codigo = "A-1", .unidade = "UNIDADE", .descricao = "Papel A4 ≥ 75 g/m²", .quantidade = "3"},
             {.codigo = "A-2", .unidade = "CX", .quantidade = "2"},
             {.codigo = "A-3", .unidade = "M", .quantidade = "1.000", .marca = "Já tem"}});
    Preenche(1, "12,5", "Chamex");
    Preenche(2, "1234", "");
    tela->LostFocusGrid_DadosArq();
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // Forgets whatever loading and typing produced, so the single message expected below can come
    // only from the command.
    pessoa.Limpa();

    tela->ClicaCmd_GerarArq();

    // The file name is the supplier's document, the year, then the six-digit process number. The
    // record key has the last two the other way round: 2019 000123 here, 000123 2019 there.
    const QString nome = "11222333000181" "2019" "000123" ".LCT";
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(pessoa.mensagens[0].texto, Gerado + "\r\n" + nome + "\r\n" + Diretorio + "\r\n" + QDir::toNativeSeparators(Destino()));
    EXPECT_EQ(pessoa.paginasAbertas, QStringList{programa.filePath("PROPOSTA.HTML")});
    EXPECT_TRUE(QFileInfo::exists(programa.filePath("proposta.min.css")));
    // The date must outlive the reset: the box goes back to its empty mask, while DataValidade
    // still answers with the date used for the file.
    EXPECT_EQ(tela->DataValidade(), QDate(2027, 1, 31));
    // The screen is reset for the next quotation; the validity date is not kept in the box.
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
    EXPECT_EQ(Texto(ControleProposta::Msk_VldProp), "__/__/____");
    EXPECT_EQ(tela->PastaPadrao(), Destino());

    // 9640 bytes is the record size of the current layout; the older one has 9620.
    const auto r = Registros(QDir(Destino()).filePath(nome), 9640);
    ASSERT_EQ(r.size(), 3u);
    // The key fills 39 positions: 14 for the public body's CNPJ, 6 for the process, 4 for the
    // year, 1 for the kind of supplier document (1 for CNPJ, 0 for CPF) and 14 for the document.
    EXPECT_EQ(Em(r[0], 1, 39), QByteArray("123456780001950001232019" "1" "11222333000181"));
    EXPECT_EQ(Campo(r[0], 40, 40), "A-1");
    // Only the last two characters of UNIDADE reach the record.
    EXPECT_EQ(Campo(r[0], 120, 20), "DE");
    // The file is Latin-1, which has no ≥ and gets a question mark in its place; ² exists there
    // and survives.
    EXPECT_EQ(Campo(r[0], 140, 8000), QStringLiteral("Papel A4 ? 75 g/m²").toLatin1());
    EXPECT_EQ(Campo(r[0], 8140, 50), "3");
    EXPECT_EQ(Campo(r[0], 8190, 100), "12,5000");
    EXPECT_EQ(Campo(r[0], 8290, 200), "Chamex");
    // The total is worked out from quantity and price: 3 x 12,5 = 37,5, written with four
    // decimals.
    EXPECT_EQ(Campo(r[0], 8490, 200), "37,5000");
    EXPECT_EQ(Campo(r[1], 8190, 100), "1.234,0000");
    EXPECT_EQ(Campo(r[1], 8290, 200), ".");       // a blank brand
    EXPECT_EQ(Campo(r[2], 120, 20), "M");          // " M" trimmed
    EXPECT_EQ(Campo(r[2], 8290, 200), QStringLiteral("Já tem").toLatin1());
    EXPECT_EQ(Campo(r[2], 8190, 100), "0,0000");   // left empty
    EXPECT_EQ(Campo(r[2], 9580, 20), "103");       // the sequence as loaded
    // Kept fields repeat the quotation's last record.
    for (const auto& reg : r) {
        EXPECT_EQ(Campo(reg, 8690, 50), CotacaoProposta::NomeCliente.toLatin1());
        EXPECT_EQ(Campo(reg, 9600, 40), "3");
        EXPECT_EQ(Em(reg, 9640, 1), "#");
    }

    // Reopening the proposal shows the supplier's values again.
    pessoa.Limpa();
    tela->CarregaArquivoDe(QDir(Destino()).filePath(nome));
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 3);
    EXPECT_EQ(Item(1, ColItens::Valor), "12,5000");
    EXPECT_EQ(Item(1, ColItens::Marca), "Chamex");
    // The total comes back with its thousands separator: 2 x 1.234 = 2.468.
    EXPECT_EQ(Item(2, ColItens::Total), "2.468,0000");
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "000123/2019");
}

TEST_F(GeraPropostaTest, ComLotesPeloSalvarDaListaEmLayoutAntigoPorCpf)
{
    // With "2" the supplier is identified by a CPF, which changes the kind digit and the padding
    // in the key as well as the file name.
    Abre(CpfFornecedor, "2");
    // The lots are interleaved on purpose: the records must come out in the quotation's order,
    // L1-a, L2-a, L1-b, and not grouped by lot.
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
             {.codigo = "L2-a", .quantidade = "5", .lote = 2},
             {.codigo = "L1-b", .quantidade = "3", .lote = 1}},
            LayoutItem::Antigo);
    // The open lot shows just its own items, so row 2 below is L1-b and not L2-a, the second item
    // of the quotation.
    tela->AbreLote(1);
    Preenche(1, "10", "Acme");
    Preenche(2, "2", "Bravo");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // Queued before Salvar, which asks for confirmation when it is called with a lot open.
    pessoa.respostas = {Resposta::Sim};
    tela->Salvar(); // in a lot view: confirms the lot and goes back to the list
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    // The lot's value is the sum of its items: 2 x 10 + 3 x 2 = 26.
    EXPECT_EQ(Lote(1, ColLotes::Valor), "26,0000");
    pessoa.Limpa();

    // The same command called from the list writes the file, so a lot takes two calls: one to
    // confirm it and one to generate.
    tela->Salvar();

    const QString nome = "52998224725" "2019" "000123" ".LCT";
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(Gerado));
    const auto r = Registros(QDir(Destino()).filePath(nome), 9620);
    ASSERT_EQ(r.size(), 3u);
    // A CPF has 11 digits, so three spaces complete the 14 positions of the document. Em is used
    // because Campo would trim them away.
    EXPECT_EQ(Em(r[0], 1, 39), QByteArray("123456780001950001232019" "0" "52998224725" "   "));
    // The item code starts at position 80 in the older layout, against 40 in the current one.
    EXPECT_EQ(Campo(r[0], 80, 40), "L1-a");
    EXPECT_EQ(Campo(r[0], 8190, 100), "10,000");   // three decimals
    EXPECT_EQ(Campo(r[0], 8290, 200), "Acme");
    EXPECT_EQ(Campo(r[0], 8490, 200), "20,0000");  // edited and confirmed
    // Lot 2 was never opened, yet its item is still written, with a zero price and the dot that
    // stands for a blank brand.
    EXPECT_EQ(Campo(r[1], 8190, 100), "0,000");
    EXPECT_EQ(Campo(r[1], 8290, 200), ".");
    EXPECT_EQ(Campo(r[1], 9540, 40), "2");
    EXPECT_EQ(Campo(r[2], 9580, 40), "3");         // SeqRegistro in the older layout
    EXPECT_EQ(Em(r[2], 9620, 1), "#");
    EXPECT_EQ(pessoa.paginasAbertas, QStringList{programa.filePath("PROPOSTA.HTML")});
}

// With a lot open, the button writes the items of that lot alone, unlike Salvar, which confirms
// the lot and returns to the list.
TEST_F(GeraPropostaTest, GerarNumaVistaDeLoteGravaSoOLote)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .quantidade = "5", .lote = 2}});
    tela->AbreLote(2);
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    // A zero price is refused here, and the row at fault becomes the current one so the person can
    // correct it.
    EXPECT_EQ(pessoa.Textos(), QStringList{ValorZerado});
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(tela->Grid_DadosArq().LinhaAtual(), 1);
    EXPECT_EQ(Item(1, ColItens::Valor), "0,0000");

    Preenche(1, "4", "Zeta");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    // The space is there only to be removed: the name is again 11222333000181, 2019 and 000123.
    const auto r = Registros(QDir(Destino()).filePath("1122233300018120190001 23.LCT").remove(' '), 9640);
    // One record out of the quotation's two: L1-a belongs to the lot that is not open.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(Campo(r[0], 40, 40), "L2-a");        // through the item writer: CodItem
    // Four decimals, where the file generated from the list of lots has three.
    EXPECT_EQ(Campo(r[0], 8190, 100), "4,0000");
}

// Each step meets one refusal and then corrects it, so that the next refusal can be reached. The
// order of the steps matters, since the screen keeps its fields from one to the next.
TEST_F(GeraPropostaTest, Recusas)
{
    Carrega({{.codigo = "A", .quantidade = "1"}});
    tela->ClicaCmd_GerarArq();
    // Looks at the last message because the list was not cleared after loading.
    EXPECT_EQ(pessoa.Textos().last(), ValidadeObrigatoria);
    EXPECT_EQ(pessoa.mensagens.last().titulo, TituloData);
    EXPECT_EQ(tela->Foco(), ControleProposta::Msk_VldProp);

    // The shape is right but February has no day 31; such a date gets the same message as an empty
    // one.
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/02/2027");
    tela->Salvar();
    EXPECT_EQ(pessoa.Textos().last(), ValidadeObrigatoria);

    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->DefineTextoCampo(ControleProposta::Msk_DatMovimento, "__/__/____");
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos().last(), DataObrigatoria);
    EXPECT_EQ(tela->Foco(), ControleProposta::Msk_DatMovimento);

    // A process that is not 6 and 4 digits never becomes part of a file name.
    tela->DefineTextoCampo(ControleProposta::Msk_DatMovimento, "21/12/2026");
    tela->DefineTextoCampo(ControleProposta::Txt_PrsLct, "../../x/2019");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    // last() must not be called on an empty list, so the test stops here if nothing was said.
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(pessoa.mensagens.last().texto, ProcessoInvalido.arg("../../x/2019"));
    EXPECT_TRUE(QDir(Destino()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 1); // not reset

    // Nothing to write: a quotation in lots saved before any lot was opened.
    Carrega({{.codigo = "L", .quantidade = "1", .lote = 1}});
    pessoa.Limpa();
    tela->Salvar();
    // The same situation gives different messages: Salvar says there are no items, while the
    // button below says the lots have no value.
    EXPECT_EQ(pessoa.Textos(), QStringList{SemItens});
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{SemValorLote});
}

TEST_F(GeraPropostaTest, DocumentoDoFornecedorInvalido)
{
    // The right check digits are 81, as in the other tests; changing the last one makes the CNPJ
    // invalid without altering its length.
    Abre("11.222.333/0001-82", "1");
    Carrega({{.codigo = "A", .quantidade = "1"}});
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{CnpjInvalido});
    EXPECT_EQ(tela->Foco(), ControleProposta::Msk_CnpjFrn);
    // The document step ran first, but its pages go in place only with the proposal file.
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    EXPECT_FALSE(QFile::exists(programa.filePath("PROPOSTA.HTML")));

    // An untouched CPF mask counts as not filled in, so the message asks for the CPF instead of
    // calling it invalid.
    Abre("___.___.___-__", "2");
    Carrega({{.codigo = "A", .quantidade = "1"}});
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{InformeCpf});
}

// A company registered with an alphanumeric CNPJ answers a public body that has one too.
TEST_F(GeraPropostaTest, CnpjAlfanumericoNaChaveNoNomeENaReleitura)
{
    // The first 24 positions of the key: the public body's CNPJ with letters, the process 000457
    // and the year 2026. Both items carry it, and the screen takes those fields from it.
    const QString prefixo = QStringLiteral("ABCDEFGHIJKL80" "000457" "2026");
    Abre("12.ABC.345/01DE-35", "1");
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1, .chave = prefixo},
             {.codigo = "L1-b", .quantidade = "3", .lote = 1, .chave = prefixo}});
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjCliente), "AB.CDE.FGH/IJKL-80");
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "000457/2026");
    ASSERT_EQ(tela->Grid_Atualizacao().LinhasItens(), 1);
    tela->AbreLote(1);
    Preenche(1, "10", "Acme");
    Preenche(2, "2", "Bravo");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.respostas = {Resposta::Sim};
    tela->Salvar();
    pessoa.Limpa();
    tela->Salvar();

    // The letters stay in the file name; the mask's punctuation goes.
    const QString nome = "12ABC34501DE35" "2026" "000457" ".LCT";
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(pessoa.mensagens[0].texto, Gerado + "\r\n" + nome + "\r\n" + Diretorio + "\r\n" + QDir::toNativeSeparators(Destino()));
    const auto r = Registros(QDir(Destino()).filePath(nome), 9640);
    ASSERT_EQ(r.size(), 2u);
    for (const auto& reg : r) EXPECT_EQ(Em(reg, 1, 39), prefixo.toLatin1() + "1" "12ABC34501DE35");
    // Three decimals in the current layout too: the number of decimals follows the path through
    // the lots, not the record size.
    EXPECT_EQ(Campo(r[0], 8190, 100), "10,000");

    // Read back: the key gives the supplier's document and the body's CNPJ again.
    pessoa.arquivosAbrir = {QDir(Destino()).filePath(nome)};
    tela->ClicaCmd_LocalizarArq();
    EXPECT_TRUE(tela->Controles().Marcado(ControleProposta::Opt_Cnpj));
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjFrn), "12.ABC.345/01DE-35");
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjCliente), "AB.CDE.FGH/IJKL-80");
    // The lot's total is rebuilt from the file, 2 x 10 + 3 x 2 = 26, and now shows three decimals
    // as the stored prices do.
    EXPECT_EQ(Lote(1, ColLotes::Valor), "26,000");
}

// The document is held as it appears in the masked box, with underscores for the positions not
// typed.
struct CasoDocumento {
    const char* nome;
    const char16_t* exibido;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// dumping the bytes of its pointers.
void PrintTo(const CasoDocumento& caso, std::ostream* os) { *os << caso.nome; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one GeraPropostaTest already has.
class DocumentoIncompletoTest : public GeraPropostaTest, public testing::WithParamInterface<CasoDocumento> {};

// Only a whole CNPJ with right check digits goes into the key and the file name: a root
// would be zero-padded into another company's document.
TEST_P(DocumentoIncompletoTest, NaoGeraArquivo)
{
    Abre(QString::fromUtf16(GetParam().exibido), "1");
    Carrega({{.codigo = "A", .quantidade = "1"}});
    // The item is priced and the date is filled in, which leaves the document as the reason for
    // the refusal.
    Preenche(1, "5", "M");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{CnpjInvalido});
    EXPECT_EQ(tela->Foco(), ControleProposta::Msk_CnpjFrn);
    EXPECT_TRUE(QDir(Destino()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 1);
}

// Two cases are bare roots of eight digits and one lacks its check digits. The other two are full
// length: one ends in 36 where 35 is right, and one has a letter in a check digit, where only
// digits are allowed.
INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoIncompletoTest,
    testing::Values(CasoDocumento{"RaizSeteUnsEUmSeis", u"11.111.116/____-__"},
                    CasoDocumento{"RaizValida", u"12.345.674/____-__"},
                    CasoDocumento{"AlfanumericoDigitoErrado", u"12.ABC.345/01DE-36"},
                    CasoDocumento{"LetraNoDigitoVerificador", u"12.ABC.345/01DE-3A"},
                    CasoDocumento{"AlfanumericoIncompleto", u"12.ABC.345/01DE-__"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(GeraPropostaTest, GerarDuasVezesDeixaUmArquivoEFalhaMantemOAnterior)
{
    // Loads the quotation anew each time, since a successful run empties the grid. Messages are
    // cleared after loading, so those left belong to the command.
    const auto gera = [&](const QString& valor) {
        Carrega({{.codigo = "A", .quantidade = "1"}});
        Preenche(1, valor, "M");
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        pessoa.Limpa();
        tela->ClicaCmd_GerarArq();
    };
    const QString caminho = QDir(Destino()).filePath("11222333000181" "2019" "000123" ".LCT");
    gera("1");
    gera("2");
    // Lists the whole folder instead of testing one path, so a second file under another name,
    // such as a leftover temporary one, would also fail the test.
    EXPECT_EQ(QDir(Destino()).entryList(QDir::Files), QStringList{QFileInfo(caminho).fileName()});
    EXPECT_EQ(Campo(Registros(caminho, 9640)[0], 8190, 100), "2,0000");

    // A target folder that cannot take the file: a file where the folder should be.
    const QString ruim = programa.filePath("nao-e-pasta");
    // The temporary QFile closes at the end of the statement and leaves an empty file behind. A
    // folder cannot be created beneath a file, so the target "sub" below can never exist.
    QFile(ruim).open(QIODevice::WriteOnly);
    tela->DefinePastaDestino(ruim + "/sub");
    gera("3");
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith("Não foi possível gravar"));
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 1); // not reset: the work is still there
    EXPECT_EQ(Campo(Registros(caminho, 9640)[0], 8190, 100), "2,0000");
}

} // namespace
