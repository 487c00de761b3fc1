/*
 * Holds the captions, hints, messages and questions of the registration screen as QString
 * constants, with no logic of its own. Being inline, each constant is one object shared by all the
 * units that include the header. Some are whole sentences; others are pieces that calling code
 * joins or fills in, so their blanks, punctuation and %1 markers are part of the contract. The
 * constants are built from top to bottom, which matters where one is made from another, as the
 * questions at the end are.
 */
#pragma once

#include "core/common/Avisos.h"

#include <QString>

// Every text the registration screen shows, in one place; tests compare against these.
namespace TextosCadastro {

inline const QString Titulo = QStringLiteral("Dados Cadastrais do Fornecedor");
// fromUtf16 gets no length here, so it reads up to a terminating zero, which TituloAtencao must
// have. ConfirmaPerda uses this text as the title of its question.
inline const QString Atencao = QString::fromUtf16(TituloAtencao);

// Company, person type and files.
inline const QString RazaoSocial = QStringLiteral("Razão Social");
inline const QString NomeFantasia = QStringLiteral("Nome Fantasia");
inline const QString EmpresaEstrangeira = QStringLiteral("Empresa Estrangeira");
inline const QString DicaEmpresaEstrangeira =
    QStringLiteral("Este Campo deverá ser selecionado se o Fornecedor for Estrangeiro");
inline const QString Documento = QStringLiteral("Documento");
inline const QString TipoPessoa = QStringLiteral("Tipo de Pessoa");
inline const QString Fisica = QStringLiteral("Física");
inline const QString Juridica = QStringLiteral("Jurídica");
inline const QString Cpf = QStringLiteral("CPF");
inline const QString Cnpj = QStringLiteral("CNPJ");
inline const QString InscricaoEstadual = QStringLiteral("Inscrição Estadual");
inline const QString Arquivos = QStringLiteral("Arquivos");
inline const QString LocalizarArquivo = QStringLiteral("Localizar Arquivo");
inline const QString DicaLocalizarArquivo =
    QStringLiteral("Localizar Arquivos de Fornecedores que já cadastrados.");
inline const QString GerarArquivo = QStringLiteral("Gerar arquivo para enviar");
inline const QString DicaGerarArquivo = QStringLiteral("Gerar o Arquivo de Cadastro do Fornecedor");

// Tabs.
inline const QString AbaDadosCadastrais = QStringLiteral("Dados Cadastrais");
inline const QString AbaInformacoesComplementares = QStringLiteral("Informações Complementares");

// Tab 0.
inline const QString ObjetoSocial = QStringLiteral("Objeto Social");
inline const QString RamosAtividade = QStringLiteral("Ramos de Atividade Comercial");
inline const QString Atividade = QStringLiteral("Atividade");
inline const QString DicaAddAtividade = QStringLiteral("Adicionar Atividade Comercial na Lista");
inline const QString DicaRemoverAtividade =
    QStringLiteral("Para remover uma Atividade da Lista Acima, basta dar um duplo clique sobre a mesma.");
inline const QString CabecalhoAtividade = QStringLiteral("Descrição do Ramo de Atividade");
inline const QString EnderecoCompleto = QStringLiteral("Endereço Completo");
inline const QString Logradouro = QStringLiteral("Logradouro");
inline const QString DicaTipoLogradouro = QStringLiteral("Descrição do Tipo de Logradouro");
inline const QString Numero = QStringLiteral("Número");
inline const QString Complemento = QStringLiteral("Complemento");
inline const QString Bairro = QStringLiteral("Bairro");
inline const QString Cep = QStringLiteral("CEP");
inline const QString Cidade = QStringLiteral("Cidade");
inline const QString Uf = QStringLiteral("UF");
inline const QString Telefones = QStringLiteral("Telefones");
inline const QString Fax = QStringLiteral("Fax");
inline const QString Contato = QStringLiteral("Contato");
inline const QString Email = QStringLiteral("E-mail");
inline const QString HomePage = QStringLiteral("Homepage");
inline const QString Observacao = QStringLiteral("Observação");

// Tab 1.
inline const QString RegistroOrgao = QStringLiteral("Registro em Órgão Competente");
inline const QString TipoRegistro = QStringLiteral("Tipo de Registro");
inline const QString DataRegistro = QStringLiteral("Data de Registro");
// The blank at the end is part of the text, so a comparison with a trimmed caption fails.
inline const QString MicroEmpresa = QStringLiteral("EPP / ME - Beneficiada pela Lei Complementar 123/06 ");
inline const QString CompanhiaAberta = QStringLiteral("Companhia Aberta");
inline const QString ComissaoMobil = QStringLiteral("Registro  CVM (Comissão de Valores Mobiliários)");
inline const QString CadastroSocio = QStringLiteral("Cadastro de Sócio/Proprietário");
inline const QString Proprietarios = QStringLiteral("Proprietário(s)");
// The owner's captions are written with points, unlike Cpf and Cnpj above. They are separate
// constants, so changing the supplier's caption does not touch the owner's.
inline const QString CpfProp = QStringLiteral("C.P.F.");
inline const QString CnpjProp = QStringLiteral("C.N.P.J.");
inline const QString Nome = QStringLiteral("Nome");
inline const QString Nacionalidade = QStringLiteral("Nacionalidade");
inline const QString Rg = QStringLiteral("RG");
inline const QString OrgExp = QStringLiteral("Org.Exp.");
inline const QString EstadoCivil = QStringLiteral("Estado Civil");
inline const QString TipoParticipacao = QStringLiteral("Tipo de Participação");
inline const QString InserirSocio = QStringLiteral("Inserir Sócio/Proprietário na Lista");
inline const QString DicaInserirSocio = QStringLiteral("Adiciona Sócio/Proprietário na Lista");
inline const QString DicaRemoverSocio =
    QStringLiteral("Para remover um Sócio/Proprietário da lista acima basta dar duplo clique sobre o mesmo.");

// Folder panel, legend, menu.
inline const QString FrameDiretorio = QStringLiteral("Local onde será gerado o arquivo");
inline const QString ConfirmarLocal = QStringLiteral("Confirmar local -->>");
inline const QString DicaConfirmarLocal = QStringLiteral("Confirmar local onde será gerado o arquivo.");
inline const QString CamposObrigatorios = QStringLiteral("Campos Obrigatórios");
// In Qt menu text the letter after "&" becomes the keyboard shortcut and the sign itself is not
// drawn. The four entries use A, S, C and M, so a new entry needs another letter to stay
// unambiguous; a visible "&" has to be written "&&".
inline const QString MenuArquivos = QStringLiteral("&Arquivos");
inline const QString MenuSalvar = QStringLiteral("&Salvar");
inline const QString MenuCancelar = QStringLiteral("&Cancelar");
inline const QString MenuPrincipal = QStringLiteral("&Menu Principal");

// Lines of business.
inline const QString AtividadeVazia =
    QStringLiteral("Favor informar a descrição da Atividade, antes de clicar no botão adicionar.");
inline const QString AtividadeRepetida =
    QStringLiteral("Já existe uma atividade com essá descrição inserida na lista.");

// Every refusal of a validation: this heading, two line breaks, then the messages, each
// ended by a line break.
inline const QString CamposNaoInformados = QStringLiteral("Campo(s) obrigatório(s) não informado(s): ");
// With two messages a refusal holds four breaks: two after the heading and one after each message.
// The heading's own trailing blank stays before the first break.
inline const QString QuebraLinha = QStringLiteral("\n");
// A box whose text the file cannot hold is refused the same way, under its own heading and
// with the error icon: the box by its name (CaracteresCadastro::NomeCaixa), the character.
inline const QString CaracteresRecusados =
    QStringLiteral("Caractere(s) que o arquivo de cadastro não pode guardar: ");
// %1 takes the box name and %2 the character, so a box called "Bairro" holding "€" gives: O campo
// "Bairro" tem o caractere "€", and so on. QString::arg replaces the lowest marker first, so both
// markers must stay, and chained calls must pass the name before the character.
inline const QString CaractereForaDoCodigo =
    QStringLiteral("O campo \"%1\" tem o caractere \"%2\", que o arquivo de cadastro não pode guardar.");
inline const QString Primeiro = QStringLiteral("primeiro");
inline const QString Segundo = QStringLiteral("segundo");
inline const QString RegistroCvm = QStringLiteral("Registro CVM");

// The owner entry.
inline const QString CpfPropInvalido =
    QStringLiteral("CPF inválido. Favor informar um CPF válido para o(a) Proprietário(a)/Representante.");
inline const QString CpfPropFalta = QStringLiteral("O CPF do(a) Proprietário(a)/Representante deve ser informado!");
inline const QString CnpjPropInvalido =
    QStringLiteral("CNPJ inválido. Favor informar um CNPJ válido para o(a) Proprietário(a)/Representante.");
inline const QString CnpjPropFalta = QStringLiteral("O CNPJ do(a) Proprietário(a)/Representante deve ser informado!");
inline const QString NomePropFalta = QStringLiteral("O Nome do(a) Proprietário(a) deve ser informado!");
inline const QString NacionalidadePropFalta =
    QStringLiteral("A Nacionalidade do(a) Proprietário(a)/Representante deve ser informada!");
inline const QString TipoLogradouroPropFalta =
    QStringLiteral("O Tipo de Logradouro do endereço do proprietário deve ser informado!");
inline const QString LogradouroPropFalta =
    QStringLiteral("O Logradouro do Endereço do(a) Proprietário(a)/Representante deve ser informado!");
inline const QString BairroPropFalta = QStringLiteral("O Bairro do(a) Proprietário(a)/Representante deve ser informado!");
inline const QString CidadePropFalta = QStringLiteral("A Cidade do(a) Proprietário(a)/Representante deve ser informada!");
// Can be needed even though Cancelar chooses a default state: opening Cmb_UfProprietario loads its
// list again through AbreLista, and the choice made before is gone.
inline const QString UfPropFalta = QStringLiteral("O Estado(UF) do(a) Proprietário(a)/Representante deve ser informado!");
inline const QString CepPropFalta = QStringLiteral("O CEP do(a) Proprietário(a)/Representante deve ser informado!");
// Cancelar leaves the participation list empty with no default, so this is what a user meets who
// never opens it.
inline const QString ParticipacaoFalta = QStringLiteral("O Tipo de Participação na sociedade deve ser informado!");

// The owner's document in the owners list.
inline const QString PrefixoCpf = QStringLiteral("CPF. ");
inline const QString PrefixoCnpj = QStringLiteral("CNPJ. ");
// The composed address: type, blank, street, ", ", number, " comple. ", complement.
inline const QString SeparadorNumero = QStringLiteral(", ");
inline const QString SeparadorComplemento = QStringLiteral(" comple. ");

// The supplier's own registration file.
inline const QString PrefixoArquivoCnpj = QStringLiteral("Cadastro_Fornecedor_CNPJ_");
inline const QString PrefixoArquivoCpf = QStringLiteral("Cadastro_Fornecedor_CPF_");
inline const QString ExtensaoArquivo = QStringLiteral(".LCT");

// The registration file's reader and writer. A record whose marker is not "#" rejects the
// file with this message (information icon, title "Atenção"); what the records before it
// loaded stays.
inline const QString ArquivoInvalido =
    QStringLiteral("Arquivo Inválido! Favor gerar novamente o arquivo de Cadastro do Fornecedor.");
// A ticked box and a cleared one, as the file stores them.
inline const QString Sim = QStringLiteral("SIM");
inline const QString Nao = QStringLiteral("NÃO");
// The writer's own refusals (the screen shows the common error box; mero-lct prints them).
inline const QString SemAtividade =
    QStringLiteral("Nenhuma atividade comercial na lista: o arquivo de cadastro não foi gravado.");
// %1 stands for the destination and is filled in with QString::arg; the quotes around it are
// already in the text.
inline const QString DestinoNaoComum =
    QStringLiteral("\"%1\" existe e não é um arquivo comum: o arquivo de cadastro não foi gravado.");

// Generating the registration file: where, the two validation stages, the outcome.
inline const QString PerguntaLocal = QStringLiteral("Deseja modificar o local onde será gerado o Arquivo?");
// Ends in a blank so that the path can follow directly on the same line.
inline const QString LocalAtual = QStringLiteral("Local atual: ");
inline const QString RazaoSocialFalta = QStringLiteral("A Razão Social deve ser informada!");
// Fits only a company ticked as foreign: ClicaChk_EmpresaEstrangeira disables and empties the
// document box when the tick is removed.
inline const QString DocEstrangeiroFalta = QStringLiteral("O documento da empresa Estrangeira deve ser informado!");
inline const QString CnpjInvalido =
    QStringLiteral("CNPJ inválido. Favor informar um CNPJ válido para o fornecedor.");
inline const QString CnpjFalta = QStringLiteral("O CNPJ do Fornecedor deve ser informado!");
inline const QString CpfInvalido = QStringLiteral("CPF inválido. Favor informar um CPF válido para o Fornecedor.");
inline const QString CpfFalta = QStringLiteral("O CPF do Fornecedor deve ser informado!");
// This message and UfInscricaoFalta name boxes that EscolhePessoaFisica disables and
// EscolhePessoaJuridica enables. A check that ignored the person type would ask for input the user
// cannot give.
inline const QString InscricaoFalta = QStringLiteral("A inscrição estadual deve ser informada!");
inline const QString UfInscricaoFalta =
    QStringLiteral("A Unidade Federativa (Estado) da inscrição estadual deve ser informada!");
inline const QString Isento = QStringLiteral("Isento");
inline const QString ObjetoSocialFalta = QStringLiteral("O Objeto Social deve ser informado!");
// The minimum is written into the sentence instead of being filled in, so a change to the limit in
// the validation needs a change here too. As worded, 5 characters are enough and 4 are not.
inline const QString ObjetoSocialCurto = QStringLiteral("O Objeto Social deve ter no mínimo 5 dígitos!");
inline const QString LogradouroFalta = QStringLiteral("O Logradouro deve ser informado!");
inline const QString BairroFalta = QStringLiteral("O Bairro do Fornecedor deve ser informado!");
inline const QString CepFalta = QStringLiteral("O CEP do Fornecedor deve ser informado!");
inline const QString CidadeFalta = QStringLiteral("A Cidade deve ser informada!");
inline const QString TelefoneFalta =
    QStringLiteral("Favor informar pelo menos um número de telefone para contato!");
inline const QString AtividadeFalta =
    QStringLiteral("Favor adicionar pelo menos uma Atividade Comercial na Lista!");
// Cancelar empties the list of register types and sets no default, so after a reset this applies
// until the user opens the list and chooses.
inline const QString TipoRegistroFalta =
    QStringLiteral("O Tipo de Registro em Órgão Competente deve ser informado!");
inline const QString NumeroRegistroFalta = QStringLiteral("O Número do Registro deve ser informado!");
inline const QString DataRegistroInvalida =
    QStringLiteral("Data Inválida. Favor informar uma data válida para o Registro!");
inline const QString DataRegistroFalta = QStringLiteral("A Data do Registro deve ser informada!");
// The key filter in TeclaTxt_NumeroCVM sees only typed keys. Text set through DefineTexto does not
// pass it, so the content still needs a check of its own.
inline const QString NumeroCvmInvalido =
    QStringLiteral("Valor inválido. O campo Número de Registro CVM, deve ser Numérico!");
inline const QString NumeroCvmFalta = QStringLiteral("O Número do Registro CVM deve ser informado!");
inline const QString DataCvmInvalida =
    QStringLiteral("Data Inválida. Favor informar uma data válida para o Registro CVM!");
inline const QString DataCvmFalta = QStringLiteral("A Data de Registro CVM deve ser informada!");
inline const QString SocioFalta = QStringLiteral("Favor Inserir pelo menos um Sócio/Proprietário na Lista.");
inline const QString ArquivoGerado = QStringLiteral("Arquivo gerado com sucesso!");
inline const QString NomeDoArquivo = QStringLiteral("Nome do arquivo: ");
// Ends at the colon with no blank, unlike NomeDoArquivo, so the code that joins the message has to
// supply whatever separates the path from it.
inline const QString LocalGerado = QStringLiteral("Local onde o arquivo foi gerado:");
// Reading a chosen file back.
inline const QString ProcurarArquivos = QStringLiteral("Procurar Arquivos");
// A Qt file dialog takes the pattern from the parentheses, so they are not decoration. The pattern
// has to agree with ExtensaoArquivo, or files the program wrote would be missing from the list.
inline const QString FiltroLct = QStringLiteral("Arqs. Textos(*.LCT)");
inline const QString FiltroTodos = QStringLiteral("Todos Arqs. (*.*)");

// The owners grid's column headers, column by column.
inline const QString ColNomeProp = QStringLiteral("Nome/Razão Social");
inline const QString ColDocumentoProp = QStringLiteral("CPF/CNPJ");
inline const QString ColUfProp = QStringLiteral("UF");
inline const QString ColParticipacao = QStringLiteral("Tipo de Participação");
inline const QString ColEnderecoProp = QStringLiteral("Endereço");
inline const QString ColCidadeProp = QStringLiteral("Cidade");
inline const QString ColBairroProp = QStringLiteral("Bairro");
inline const QString ColTipoLogradouroProp = QStringLiteral("Tipo Logradouro");
inline const QString ColNomeLogradouroProp = QStringLiteral("Nome Logradouro");
inline const QString ColNumeroProp = QStringLiteral("Número");
inline const QString ColComplementoProp = QStringLiteral("Complemento");
inline const QString ColRgProp = QStringLiteral("R.G.");
inline const QString ColOrgaoExpedidorProp = QStringLiteral("Orgão Expedidor");
inline const QString ColEstadoCivilProp = QStringLiteral("Estado Cívil");
inline const QString ColNacionalidadeProp = QStringLiteral("Nacionalidade");
inline const QString ColTipoFornecedorProp = QStringLiteral("TipFrn");
inline const QString ColCepProp = QStringLiteral("CEP");
// Editing an owner: the row taken back into the entry stays listed until it is inserted
// again or taken out with this button.
inline const QString RemoverDaLista = QStringLiteral("Remover da lista");
inline const QString DicaRemoverDaLista =
    QStringLiteral("Remove da lista o Sócio/Proprietário que está sendo alterado");

// Typing not yet written to a registration file: leaving, emptying the screen or reading
// another file asks first (Yes/No, "Não" the default).
inline const QString DadosNaoGravados =
    QStringLiteral("Existem dados digitados no cadastro que ainda não foram gravados em arquivo.");
// The second part begins with a blank because the shared sentence ends at its full stop.
// ConfirmaSaida asks this one and ClicaMnu_Cancelar the next, both only when HaAlteracoes is true.
inline const QString PerguntaSair = DadosNaoGravados + QStringLiteral(" Deseja sair assim mesmo?");
inline const QString PerguntaCancelar = DadosNaoGravados + QStringLiteral(" Deseja limpar a tela assim mesmo?");
inline const QString PerguntaOutroArquivo =
    DadosNaoGravados + QStringLiteral(" Deseja abrir o arquivo escolhido assim mesmo?");

} // namespace TextosCadastro
