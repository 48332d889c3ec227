/*
 * Checks the print table VELMO_TABELA_IMPRESSAO from three sides: names and argument forms against
 * a list written out here, each row's kind of document against the prefix of its name, and the
 * built flag against two loaded libraries. The table is expanded once into kTabela, which all
 * three tests read. The first test compares by position, so the order of the rows counts. The last
 * one takes the libraries' paths from macros and asks both libraries about each name.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/U_Impressao.h"
#include "library/U_Impressao_Tabela.h"

using velmo::FormaArgumentos;

namespace {

// One row of the table as plain data. The routine itself is left out, so this file needs no
// declaration of it and can also hold the rows that have none.
struct Linha {
    std::string nome;
    // Says which arguments the routine takes: one of form B gets the owner and then the printer.
    // The lookup by name returns a bare void (*)(), so the pointer's type does not tell a caller
    // this.
    FormaArgumentos forma;
    // True when the row names a routine. The last test expects such a name to be found in both
    // libraries, and the name of any other row in neither.
    bool construida;
    velmo::TipoDocumento tipo;
};

// Every name the host and the configuration may call, with its argument form, in table order.
const struct {
    // The exact spelling, case included: the list has names starting with ex_ImpressaoGuiaTransito
    // and with ex_impressaoGuiaTransito, and dlsym treats the two as different symbols.
    const char* nome;
    FormaArgumentos forma;
} kEsperadas[] = {
    {"ex_ImpressaoNotaSaidaQuelmar", FormaArgumentos::A},
    {"ex_impressao_nota_saida_nurvesta", FormaArgumentos::A},
    {"ex_impressao_nota_saida_nurvestanorte", FormaArgumentos::A},
    {"ex_impressao_nota_saida_dastrova", FormaArgumentos::A},
    {"ex_ImpressaoNotaSaidaDastrovaNovo", FormaArgumentos::A},
    {"ex_impressao_nota_saida_mirvosa", FormaArgumentos::A},
    {"ex_impressao_nota_saida_dromesk", FormaArgumentos::A},
    {"ex_impressao_nota_saida_dromesk_continuo", FormaArgumentos::A},
    {"ex_impressao_nota_saida_dromesk_drelvan", FormaArgumentos::A},
    {"ex_impressao_nota_saida_fostrel", FormaArgumentos::A},
    {"ex_impressao_nota_saida_dromesk_meskor", FormaArgumentos::A},
    {"ex_impressao_nota_saida_dromesk_poltrava", FormaArgumentos::A},
    {"ex_impressao_nota_saida_avulsa_servico_Sorvents", FormaArgumentos::B},
    {"ex_impressao_nota_saida_palvint", FormaArgumentos::A},
    {"ex_impressao_nota_saida_palvintcp", FormaArgumentos::A},
    {"ex_impressao_nota_saida_gantrelo", FormaArgumentos::A},
    {"ex_impressao_nota_saida_brinmora", FormaArgumentos::A},
    {"ex_ImpressaoNotaSaidaPelvorn", FormaArgumentos::A},
    {"ex_impressao_nota_saida_caltrevo", FormaArgumentos::A},
    {"ex_impressao_nota_saida_vandrusel", FormaArgumentos::A},
    {"ex_impressao_nota_saida_gelmaro", FormaArgumentos::A},
    {"ex_impressao_nota_saida_ostravel", FormaArgumentos::A},
    {"ex_impressao_nota_saida_fimbrel", FormaArgumentos::A},
    {"ex_impressao_nota_saida_weskal", FormaArgumentos::A},
    {"ex_ImpressaoNotaDevolucaoQuelmar", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_nurvestanorte", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dastrova", FormaArgumentos::B},
    {"ex_ImpressaoNotaDevolucaoDastrovaNovo", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_mirvosa", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dromesk", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dromesk_continuo", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dromesk_drelvan", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dromesk_fostrel", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dromesk_mesrok", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_dromesk_poltrava", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_palvint", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_palvintcp", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_gantrelo", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_brinmora", FormaArgumentos::B},
    {"ex_ImpressaoNotaDevolucaoPelvorn", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_caltrevo", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_gelmaroe", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_ostravel", FormaArgumentos::B},
    {"ex_impressao_nota_devolucao_weskal", FormaArgumentos::B},
    {"ex_ImpressaoNotaAvulsaQuelmar", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_yorvel", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_coprenta", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_nurvesta", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_nurvestanorte", FormaArgumentos::B},
    {"ex_ImpressaoNotaAvulsaSorventsTulvesa", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_haldrune", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dastrova", FormaArgumentos::B},
    {"ex_ImpressaoNotaAvulsaDastrovaNovo", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_mirvosa", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dromesk", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dromesk_continuo", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dromesk_drelvan", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dromesk_fostrel", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dromesk_meskor", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_dromesk_poltrava", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_palvint", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_palvintcp", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_gantrelo", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_brinmora", FormaArgumentos::B},
    {"ex_ImpressaoNotaAvulsaPelvorn", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_caltrevo", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_gelmaro", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_fenstra", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_ostravel", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_fimbrel", FormaArgumentos::B},
    {"ex_impressao_nota_avulsa_weskal", FormaArgumentos::B},
    {"ex_impressao_duplicata_haldrune", FormaArgumentos::A},
    {"ex_impressao_duplicata_dastrova", FormaArgumentos::A},
    {"ex_impressao_duplicata_vandrusel", FormaArgumentos::A},
    {"ex_impressao_duplicata_ostravel", FormaArgumentos::A},
    {"ex_impressao_duplicata_weskal", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_nurvesta", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_nurvestanorte", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_haldrune", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_ulvrick", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_dromesk", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_dromesk_fostrel", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_dromesk_poltrava", FormaArgumentos::A},
    {"ex_ImpressaoCertificadoSanitarioDromeskJastel", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_palvint", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_brinmora", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_kestrane", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_ermivo", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_weskal", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_lustrane", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_avulso_zimoran", FormaArgumentos::A},
    {"ex_impressao_certificado_sanitario_hoxen_alimentos", FormaArgumentos::A},
    {"ex_impressao_guia_transito_nurvesta", FormaArgumentos::A},
    {"ex_impressao_guia_transito_sorvent", FormaArgumentos::A},
    {"ex_ImpressaoGuiaTransitoUlvrick", FormaArgumentos::A},
    {"ex_impressao_guia_transito_dromesk", FormaArgumentos::A},
    {"ex_impressao_guia_transito_dromesk_fostrel", FormaArgumentos::A},
    {"ex_ImpressaoGuiaTransitoDromeskJastel", FormaArgumentos::A},
    {"ex_impressao_guia_transito_nestravo", FormaArgumentos::A},
    {"ex_impressaoGuiaTransitoVintrel", FormaArgumentos::A},
    {"ex_impressao_guia_transito_vintrel_borlenga", FormaArgumentos::A},
    {"ex_impressao_guia_transito_jastel", FormaArgumentos::A},
    {"ex_impressao_guia_transito_ermivo", FormaArgumentos::A},
    {"ex_impressao_guia_transito_lustrane", FormaArgumentos::A},
    {"ex_impressao_guia_transito_avulso_zimoran", FormaArgumentos::A},
    {"ex_impressao_guia_transito_hoxen_alimentos", FormaArgumentos::A},
    {"ex_impressao_boleto_weskal", FormaArgumentos::C},
    {"ex_imprime_boletos_nota_saida_banco_do_brasil", FormaArgumentos::C},
    {"ex_imprime_boletos_nota_saida_bradesco", FormaArgumentos::C},
    {"ex_imprime_boletos_nota_saida_credinosp", FormaArgumentos::C},
    {"ex_imprime_boletos_nota_saida_real", FormaArgumentos::C},
};

// Turns a table row into an initializer of Linha. #nome makes a string of the identifier as it is
// spelled, and forma and tipo are bare enumerator names that get their scope here. The rotina
// argument is dropped.
#define LINHA_CONSTRUIDA(nome, forma, tipo, rotina) {#nome, FormaArgumentos::forma, true, velmo::TipoDocumento::tipo},
// A row without a routine has one argument less and carries false. For example (ex_x, C, Boleto)
// becomes {"ex_x", FormaArgumentos::C, false, velmo::TipoDocumento::Boleto}.
#define LINHA_SEM_ROTINA(nome, forma, tipo) {#nome, FormaArgumentos::forma, false, velmo::TipoDocumento::tipo},
// A row added to the table lands here by itself, in the table's order, but kEsperadas has to gain
// it by hand at the same position.
const std::vector<Linha> kTabela = {VELMO_TABELA_IMPRESSAO(LINHA_CONSTRUIDA, LINHA_SEM_ROTINA)};

// Gives the form as a letter, so a failed comparison is readable. With no default label, the
// compiler can warn about a new enumerator that has no case.
const char* nomeDaForma(FormaArgumentos f) {
    switch (f) {
    case FormaArgumentos::A: return "A";
    case FormaArgumentos::B: return "B";
    case FormaArgumentos::C: return "C";
    }
    return "?";
}

}  // namespace

TEST(TabelaImpressao, ListaCadaRotinaComONomeEAFormaExatos) {
    // Has to be fatal: the loop runs to the table's size and indexes kEsperadas with the same i,
    // so a longer table would read past the end of the list.
    ASSERT_EQ(kTabela.size(), std::size(kEsperadas));
    for (std::size_t i = 0; i < kTabela.size(); ++i) {
        SCOPED_TRACE(kEsperadas[i].nome);
        EXPECT_EQ(kTabela[i].nome, kEsperadas[i].nome);
        EXPECT_STREQ(nomeDaForma(kTabela[i].forma), nomeDaForma(kEsperadas[i].forma));
    }
}

// The kind of each row is the document its name says; the service invoice is the one outgoing
// invoice of form B.
TEST(TabelaImpressao, CadaLinhaTemOTipoDoDocumentoQueONomeDiz) {
    using velmo::TipoDocumento;
    // Searched from the top, and the first match wins, so a longer prefix has to come before a
    // shorter one that it begins with. ex_impressao_nota_saida_avulsa_servico_ also starts with
    // ex_impressao_nota_saida_; in the other order the service invoice would be expected to be a
    // NotaSaida. A kind whose names are spelled in several ways has an entry for each spelling.
    const struct {
        const char* prefixo;
        TipoDocumento tipo;
    } prefixos[] = {
        {"ex_impressao_nota_saida_avulsa_servico_", TipoDocumento::NotaSaidaAvulsaServico},
        {"ex_impressao_nota_saida_", TipoDocumento::NotaSaida},
        {"ex_ImpressaoNotaSaida", TipoDocumento::NotaSaida},
        {"ex_impressao_nota_devolucao_", TipoDocumento::NotaDevolucao},
        {"ex_ImpressaoNotaDevolucao", TipoDocumento::NotaDevolucao},
        {"ex_impressao_nota_avulsa_", TipoDocumento::NotaAvulsa},
        {"ex_ImpressaoNotaAvulsa", TipoDocumento::NotaAvulsa},
        {"ex_impressao_duplicata_", TipoDocumento::Duplicata},
        {"ex_impressao_certificado_sanitario_", TipoDocumento::CertificadoSanitario},
        {"ex_ImpressaoCertificadoSanitario", TipoDocumento::CertificadoSanitario},
        {"ex_impressao_guia_transito_", TipoDocumento::GuiaTransito},
        {"ex_ImpressaoGuiaTransito", TipoDocumento::GuiaTransito},
        {"ex_impressaoGuiaTransito", TipoDocumento::GuiaTransito},
        {"ex_impressao_boleto_", TipoDocumento::Boleto},
        {"ex_imprime_boletos_nota_saida_", TipoDocumento::Boleto},
    };
    for (const Linha& l : kTabela) {
        SCOPED_TRACE(l.nome);
        const auto* p = std::find_if(std::begin(prefixos), std::end(prefixos),
                                     [&](const auto& x) { return l.nome.rfind(x.prefixo, 0) == 0; });
        // A name with no known prefix stops the test here, since p would then point past the last
        // entry and the next line reads through it.
        ASSERT_NE(p, std::end(prefixos));
        EXPECT_EQ(int(l.tipo), int(p->tipo));
    }
}

// A row without its routine is neither exported nor callable by name: the library answers it
// as it answers a name it does not know.
TEST(TabelaImpressao, UmaLinhaSemRotinaNaoEExportadaERecusaAChamada) {
    // RTLD_NOW resolves the library's function references while loading, so one that cannot be
    // resolved fails here with dlerror's text and not at a later call. RTLD_LOCAL keeps its
    // symbols from serving the library loaded next.
    void* lib = dlopen(VELMO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(lib) << dlerror();
    // This second library carries the velmo_sonda_ probes, which run the lookup by name from the
    // inside; the exported symbols alone do not show its answer.
    void* teste = dlopen(VELMO_EXPORTS_TESTE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(teste) << dlerror();
    using Localiza = void (*(*)(const char*))();
    // The probe is extern "C", so its plain name is its symbol. Localiza is a pointer to a
    // function that takes a name and returns a routine's address; dlsym gives only void*, hence
    // the cast.
    auto localiza = reinterpret_cast<Localiza>(dlsym(teste, "velmo_sonda_localiza_impressao"));
    ASSERT_TRUE(localiza);
    for (const Linha& l : kTabela) {
        SCOPED_TRACE(l.nome);
        EXPECT_EQ(dlsym(lib, l.nome.c_str()) != nullptr, l.construida);
        // The probe turns the lookup's ErroCarregandoDll into null, so null here means that the
        // name was refused.
        EXPECT_EQ(localiza(l.nome.c_str()) != nullptr, l.construida);
    }
    // localiza points into this library, so it must not be called after this.
    dlclose(teste);
    dlclose(lib);
}
