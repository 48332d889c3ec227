// Weskal's numbered one-page form: the print dialog, the preset page whatever ran before, the
// exit mark and the addressee by the company's settings, the discount summary and observations by
// item count, the order number repeated for company 60, the marking with the category's series.
#include <gtest/gtest.h>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace weskalteste {

struct Marca {
    int linha, coluna;
    std::string texto;
};

class Weskal : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000);"
                   "UPDATE velmo_ven.parametros SET percentual_base = 0, imprime_tipo_nota = 1");
    }
    Nota nota(int seq, int itens) {
        Nota n;
        n.seq = seq;
        n.numero = seq;
        n.itens = itens;
        return n;
    }
    void roda(void (*rotina)(printing::VariavelNotaFaturada*), std::initializer_list<int> notas, bool confirma = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.Expect(QStringLiteral("PrintDialog"), {}, confirma);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        rotina(&variavel);
        EXPECT_TRUE(script.Done());
    }
    void confere(const std::vector<Marca>& marcas, std::size_t folha = 1) {
        for (const Marca& m : marcas)
            EXPECT_EQ(naFolha(tela->RDprint, folha, m.linha, m.coluna).toStdString(), m.texto) << m.linha << "/" << m.coluna;
    }
};

}  // namespace weskalteste

using weskalteste::Weskal;

// Cancelled, nothing prints or moves; confirmed, the exit mark by the company's note type, the
// legal person's registration or the natural person's CPF and "ISENTO", the number from the
// company's form numbering marked with the category's series and species.
TEST_F(Weskal, DialogoMarcaSaidaEDestinatario) {
    Nota j = nota(4601, 2), f = nota(4602, 2);
    f.cliente = 4602;
    criaNota(j);
    criaNota(f);
    roda(printing::ImpressaoNotaSaidaWeskal, {4601, 4602}, false);
    EXPECT_EQ(tela->RDprint->DumpTrabalhos(), QString());
    EXPECT_EQ(valor("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"), "GG");

    roda(printing::ImpressaoNotaSaidaWeskal, {4601, 4602});
    confere({{7, 148, "007001"}, {8, 105, "XX"}, {17, 115, "11.222.333/0001-81"}, {21, 120, "90123456-70"}, {26, 65, "NCM"},
             {68, 107, "007001"}, {69, 115, ""}});
    confere({{17, 115, "123.456.789-01"}, {21, 120, "ISENTO"}}, 2);
    EXPECT_EQ(valor("SELECT string_agg(situacao || nota_saida || serie || especie, ',' ORDER BY sequencial_nota_saida)"
                    " FROM velmo_mat.nota_saida"),
              "I70011NF,I70021NF");

    executaSql("UPDATE velmo_ven.parametros SET imprime_tipo_nota = 2");
    Nota t = nota(4603, 2);
    criaNota(t);
    roda(printing::ImpressaoNotaSaidaWeskal, {4603});
    confere({{8, 105, ""}});
}

// With a promotional discount: 10 rows put the summary on 38 to 41 and the first observation piece
// on 41; 9 rows start it on 35, over the last two items (the dump records the overprint); 13 rows
// on 37 and the observations on 41.
TEST_F(Weskal, ResumoDoDescontoPelaQuantidadeDeItens) {
    executaSql("UPDATE velmo_ven.pedido SET desconto_promocional = 5");
    const struct {
        int itens, resumo, observacao;
    } casos[] = {{10, 38, 41}, {9, 35, 39}, {13, 37, 41}};
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        Nota n = nota(seq++, c.itens);
        n.gruposObservacao = 1;
        criaNota(n);
        executaSql("UPDATE velmo_ven.pedido SET desconto_promocional = 5 WHERE sequencial_pedido = " + std::to_string(n.seq));
        roda(printing::ImpressaoNotaSaidaWeskal, {n.seq});
        // Over the item rows the summary prints last, on top of them.
        for (const weskalteste::Marca& m : std::vector<weskalteste::Marca>{{c.resumo, 121, "SUBTOTAL.........:"},
                                                                           {c.resumo + 1, 121, "DESCONTO (5,00%) :"},
                                                                           {c.resumo + 2, 147, "................."},
                                                                           {c.resumo + 3, 121, "VALOR TOTAL......:"}})
            EXPECT_EQ(naFolha(tela->RDprint, 1, m.linha, m.coluna).split(QLatin1Char('|')).last().toStdString(), m.texto)
                << m.linha << "/" << m.coluna;
        EXPECT_TRUE(naFolha(tela->RDprint, 1, c.observacao, 9).startsWith(QStringLiteral("PRIMEIRA OBSERVACAO")));
        if (c.itens == 9) EXPECT_TRUE(tela->RDprint->Dump().contains(QStringLiteral("! sobreposto L035")));
    }
}

// Company 60 repeats the order number at line 69; a Weskal run after a Vandrusel run prints the
// same page as a first run (its own page preset, the screen's declared item text).
TEST_F(Weskal, Empresa60EDepoisDeOutroFormulario) {
    executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (60, 'Frigorifico Sessenta', 'FRIG');"
               "INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_tipo_nota) VALUES (60, 1);"
               "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (60, 100)");
    Nota n = nota(4601, 3);
    n.empresa = 60;
    n.situacao = "I";
    criaNota(n);
    roda(printing::ImpressaoNotaSaidaWeskal, {n.seq});
    confere({{69, 115, "Pedido No. - 74601"}, {68, 107, "004601"}});
    const QString primeira = tela->RDprint->Dump();

    tela = std::make_unique<invoicing::TF_Nota_Faturada>();
    tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
    tela->RDprint->MostrarProgresso = false;
    roda(printing::ImpressaoNotaSaidaVandrusel, {n.seq});
    roda(printing::ImpressaoNotaSaidaWeskal, {n.seq});
    EXPECT_EQ(tela->RDprint->Dump().toStdString(), primeira.toStdString());
}

// The totals by substitution and branch, the SOAP closing lines, and the transport-service block
// between states (with the firm that answers for the freight ICMS) or within one.
TEST_F(Weskal, TotaisRamoEServicoDeTransporte) {
    executaSql("UPDATE velmo_ven.categoria_pedido SET destaca_icms = 1;"
               "UPDATE velmo_fin.cliente SET codigo_cidade = 4601;"
               "INSERT INTO velmo_ven.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, frete) VALUES (1, 4601, 1, 0.5)");
    const struct {
        const char* ramo;
        const char* ufEmpresa;
        double percentual;
        std::vector<weskalteste::Marca> marcas;
    } casos[] = {
        {"FRIG", "PR", 0, {{45, 26, "0,00"}, {45, 60, "0,00"}, {45, 85, "300,00"}, {57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"}}},
        {"SOAP", "PR", 0, {{45, 26, "1.234,50"}, {45, 60, "148,14"},
                           {60, 10, "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"},
                           {63, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}}},
        {"FRIG", "SP", 40, {{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
                            {58, 10, "VALOR DA PRESTACAO R$              100,00"}, {59, 10, "BASE DE CALCULO    R$               40,00"},
                            {60, 10, "ICMS A SER RETIDO  R$                4,80"}, {61, 10, "RESPONSAVEL PELO ICMS - WESKAL ALIMENTOS LTDA"}}},
        {"FRIG", "PR", 40, {{58, 10, "VALOR DA PRESTACAO R$              100,00"}, {59, 10, "RESPONSAVEL PELO ICMS - WESKAL ALIMENTOS LTDA"}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + "/" + c.ufEmpresa + "/" + std::to_string(c.percentual));
        executaSql(std::string("UPDATE velmo_fis.empresa SET ramo_atividade = '") + c.ramo + "', uf = '" + c.ufEmpresa +
                   "' WHERE codigo_empresa = 1; UPDATE velmo_ven.parametros SET imprime_frete_nota = 1, percentual_base = " +
                   std::to_string(c.percentual));
        Nota n = nota(seq++, 2);
        n.frete = 100;
        criaNota(n);
        executaSql("UPDATE velmo_mat.nota_saida SET aliquota_frete = 12 WHERE sequencial_nota_saida = " + std::to_string(n.seq) +
                   "; INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,"
                   " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (" + std::to_string(n.seq) + "9, " +
                   std::to_string(n.seq) + ", 3, 1, 5101, 300, 12, 36)");
        roda(printing::ImpressaoNotaSaidaWeskal, {n.seq});
        confere(c.marcas);
    }
}
