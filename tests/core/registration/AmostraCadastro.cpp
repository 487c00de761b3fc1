/*
 * Builds sample registrations in memory and turns them into the bytes of a file. Empresa and
 * Pessoa give the supplier data, and callers put rows made by Socio into proprietarios themselves.
 * Bytes passes the data through MontaRegistro record by record, and Campo cuts one field back out
 * of the result, both relying on records of fixed size.
 */
#include "AmostraCadastro.h"

#include "registration/TextosCadastro.h"

namespace AmostraCadastro {

DadosCadastro Empresa(const QStringList& atividades)
{
    DadosCadastro d;
    d.pessoaJuridica = true;
    // Gives each supplier field the start of its own name, cut to 10 characters or to a narrower
    // field's width, so the text survives a round trip whole. The specific values below must come
    // after this loop, or it would overwrite them.
    for (int i = 0; i < QuantidadeCamposCadastro; ++i) {
        const auto c = CampoCadastro(i);
        if (ParteFornecedor(c)) d.DefineFornecedor(c, NomeCampoCadastro(c).left(qMin(10, PosicaoCadastro(c).largura)).toString());
    }
    d.DefineFornecedor(CampoCadastro::RazaoSocial, "PAPELARIA AÇAÍ LTDA");
    d.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, "11.222.333/0001-81");
    d.DefineFornecedor(CampoCadastro::UfInscricao, "SP");
    d.DefineFornecedor(CampoCadastro::InscricaoEstadual, "123.456.789.110");
    d.DefineFornecedor(CampoCadastro::Uf, "MG");
    d.DefineFornecedor(CampoCadastro::Cep, "30.130-010");
    d.DefineFornecedor(CampoCadastro::TipoRegistro, "2 - Junta Comercial.");
    d.DefineFornecedor(CampoCadastro::DataRegistro, "15/03/2010");
    d.DefineFornecedor(CampoCadastro::DataCVM, "01/02/2011");
    d.Marca(CampoCadastro::EmpresaEstrangeira, false);
    d.Marca(CampoCadastro::MicroEmpresa, true);
    d.Marca(CampoCadastro::CompanhiaAberta, true);
    d.atividades = atividades;
    return d;
}

DadosCadastro Pessoa(const QString& cpfExibido, const QStringList& atividades)
{
    DadosCadastro d;
    d.pessoaJuridica = false;
    d.DefineFornecedor(CampoCadastro::RazaoSocial, "JOSÉ DA SILVA");
    d.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, cpfExibido);
    d.DefineFornecedor(CampoCadastro::TipoLogradouro, "RUA");
    d.DefineFornecedor(CampoCadastro::Logradouro, "das Flores");
    d.DefineFornecedor(CampoCadastro::Bairro, "Centro");
    d.DefineFornecedor(CampoCadastro::Cep, "30.130-010");
    d.DefineFornecedor(CampoCadastro::Cidade, "Belo Horizonte");
    d.DefineFornecedor(CampoCadastro::Uf, "MG");
    d.DefineFornecedor(CampoCadastro::Fone1, "3133334444");
    d.atividades = atividades;
    return d;
}

DadosSocio Socio(const QString& nome, const QString& docSocio, const QString& participacao)
{
    DadosSocio s;
    // Counts on the owner fields being consecutive in the enum, from DocSocio to TipoParticipacao.
    // Each text is cut to its field's width so that it reads back equal.
    for (int i = int(CampoCadastro::DocSocio); i <= int(CampoCadastro::TipoParticipacao); ++i)
        s.Define(CampoCadastro(i), (nome + " " + NomeCampoCadastro(CampoCadastro(i)).toString()).left(PosicaoCadastro(CampoCadastro(i)).largura));
    s.Define(CampoCadastro::NomeSocio, nome);
    s.Define(CampoCadastro::DocSocio, docSocio);
    s.Define(CampoCadastro::UfSocio, "RJ");
    s.Define(CampoCadastro::CepSocio, "20.000-000");
    s.Define(CampoCadastro::TipoParticipacao, participacao);
    return s;
}

QByteArray Bytes(const DadosCadastro& dados)
{
    QByteArray arquivo;
    RegistroCadastro r;
    for (qsizetype i = 0; i < dados.QuantidadeRegistros(); ++i) {
        // The one buffer is refilled for each record, so its bytes must be appended before the
        // next turn.
        dados.MontaRegistro(i, r);
        arquivo.append(r.Dados().data(), r.Dados().size());
    }
    return arquivo;
}

QByteArray Campo(const QByteArray& arquivo, int n, CampoCadastro campo)
{
    const PosicaoCampo p = PosicaoCadastro(campo);
    // Record 1 starts at byte 0 and record 2 at TamRegistroCadastro. Past the end of the file, mid
    // gives a shorter or empty array.
    return arquivo.mid(qsizetype(n - 1) * TamRegistroCadastro + p.inicio, p.largura);
}

} // namespace AmostraCadastro
