// The item rows the third-generation import writes, as the clerk gets them: a supplier's NF-e
// 4.00 shown, the entry date and the category typed, the grid corrected where a case says,
// "&Importar" pressed; then the note's item rows. Category 5001 learned CFOP 5101 as 1101, ICMS
// 000 as 000 (credited) and 010 as 060 (the ST withheld), IPI 000 and 053 as 03 and 050 as 00, PIS/COFINS 07 as 70
// and 01 as 50; supplier 9471's "AB-1" to "AB-3" are material 4871.
#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_Erro.h"
#include "platform/ui/Screens.h"
#include "purchase/ImportacaoXmlV3.h"
#include "purchase/TelaNotaEntrada.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

using namespace platform::ui;
using importacaov3::LeDocumentoV3;
using importacaov3::TelaV3;

const char kCategorias[] =
    "INSERT INTO velmo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, codigo_tipo_tributacao, "
    "tributado_aliquota_zero, incide_custo_medio, descricao) VALUES ('1', 'E', 1, 0, 1, 'Tributável (código curto)');"
    "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 0 WHERE codigo_situacao_pis_cofins = '50';"
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, credita_icms, credita_ipi, nota_complemento, "
    "realizar_apontamento_ret_rem) VALUES (5001, 'COMPRA ITENS (XML)', 1, 0, 0, 0), (5002, 'RETORNO DE REMESSA (XML)', 0, 1, 0, 1), "
    "(5003, 'COMPLEMENTO (XML)', 0, 0, 1, 0);"
    "INSERT INTO velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
    "codigo_natureza_operacao_para) SELECT c, '5101', '1101' FROM generate_series(5001, 5003) c;"
    "INSERT INTO velmo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
    "SELECT c, d, p FROM generate_series(5001, 5003) c, (VALUES ('000', '000'), ('010', '060')) v (d, p);"
    "INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para) "
    "SELECT c, d, p FROM generate_series(5001, 5003) c, (VALUES ('000', '03'), ('053', '03'), ('050', '00')) v (d, p);"
    "INSERT INTO velmo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) "
    "SELECT c, d, p FROM generate_series(5001, 5003) c, (VALUES ('07', '70'), ('01', '50')) v (d, p);"
    // Two printed storage remittances of material 4871 to the supplier's own entity.
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, remessa_armazenagem) VALUES (5001, 1);"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade) VALUES (5001, 9471);"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_material, unidade_medida) VALUES (5001, '4871', 'KG');"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, sequencial_categoria_pedido, codigo_cliente) "
    "VALUES (5001, 50011, 'I', 5001, 5001), (5002, 50012, 'I', 5001, 5001);"
    "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES "
    "(5001, 5001, 5001), (5002, 5002, 5001);";

class GravacaoItensXmlV3 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_gravacao_itens_xml_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::item::RegistraItemNotaEntrada();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T')");
        adminSql("INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES "
                 "(9471, 'AB-1', '4871'), (9471, 'AB-2', '4871'), (9471, 'AB-3', '4871')");
        adminSql(kCategorias);
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // The document shown, the clerk's steps on it, then "&Importar": the save's error form when
    // `falha`, else the note stored (closed, or with inconsistencies) and its screen shown.
    QString importa(const QByteArray& xml, const QString& data, const QString& categoria, const std::function<void(TelaV3&)>& corrige,
                    bool falha, QString* erroMapeamento = nullptr) {
        TelaV3& t = LeDocumentoV3(tela, xml, "NFE");
        // As the openers give it: the company's own state.
        t.UfEmpresa = QString::fromStdString(valorSql("SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1"));
        QString erro;
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& tela = static_cast<TelaV3&>(f);
            tela.edt_Data->TypeText(data);
            if (erroMapeamento) esperaErro(*erroMapeamento);
            tela.SetActiveControl(tela.edt_CategoriaEntrada);
            tela.edt_CategoriaEntrada->TypeText(categoria);
            tela.SetActiveControl(tela.edt_Data);
            if (corrige) corrige(tela);
            if (falha) {
                esperaErro(erro);
            } else {
                script.Expect("MessageBox", QStringLiteral("Documento ") + tela.NumeroNota + QStringLiteral(" - "), IDOK);
                script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& d) { d.Close(); });
            }
            tela.B_Grava->Press();
            if (tela.isVisible()) tela.B_Sair->Press();
        });
        t.ShowModal();
        EXPECT_TRUE(script.Done());
        return erro;
    }
    // The error form a failed action shows, its text kept.
    void esperaErro(QString& texto) {
        script.ExpectModal("F_Erro", [&texto](Form& e) {
            texto = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
    }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    QPointer<TelaV3> tela;
};

// An ICMS group of an item: ICMS00 at `aliquota`, or ICMS10 with `st` withheld at `aliquotaSt`.
QString Icms00(const char* aliquota, const char* valor) {
    return QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>%1</pICMS><vICMS>%2</vICMS></ICMS00>")
        .arg(QString::fromLatin1(aliquota), QString::fromLatin1(valor));
}
QString Icms10(const char* aliquotaSt, const char* st) {
    return QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
                          "<modBCST>4</modBCST><vBCST>100.00</vBCST><pICMSST>%1</pICMSST><vICMSST>%2</vICMSST></ICMS10>")
        .arg(QString::fromLatin1(aliquotaSt), QString::fromLatin1(st));
}
const QString kIpi50 = QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>0.00</vBC><pIPI>10.00</pIPI><vIPI>4.00</vIPI></IPITrib></IPI>");
const QString kIpiNt = QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>");
const QString kPis01 = QStringLiteral("<PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>0.00</vPIS></PISAliq>");
const QString kCofins01 =
    QStringLiteral("<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSAliq>");

// One table: the document's items, the category, the clerk's corrections of the grid, then the
// item rows written (in their order, the columns a case looks at) or the save's error.
TEST_F(GravacaoItensXmlV3, TheItemRowsAreMergedTaxedAndCreditedAsTheCategoryAndTheDocumentSay) {
    const struct Caso {
        const char* nome;
        int itens;
        QStringList quantidades, icms, ipi, pis, cofins;
        const char* categoria;
        std::function<void(TelaV3&)> corrige;
        const char* colunas;
        std::string itensGravados;
        QString erro = {};
        // What the registers hold for this case only (set before, put back after).
        const char* cadastro = nullptr;
        const char* desfaz = nullptr;
    } casos[] = {
        {"three items of one material", 3, {"2.0000", "3.0000", "5.0000"}, {}, {}, {}, {}, "5001", {},
         "quantidade, quantidade_conversao, valor_mercadoria, valor_unitario_item", "10.000|10.0000|300.00|30.0000000"},
        {"the item of 5 ticked", 3, {"2.0000", "3.0000", "5.0000"}, {}, {}, {}, {}, "5001",
         [](TelaV3& t) { t.cxGrid1DBBandedTableView1->SetChecked(2, QStringLiteral("AgruparMaterial"), true); },
         "quantidade, valor_mercadoria", "5.000|300.00"},
        {"two delivery notes", 2, {}, {}, {}, {}, {}, "5002",
         [](TelaV3& t) {
             auto& g = *t.cxGrid1DBBandedTableView1;
             EXPECT_TRUE(g.EditCell(0, QStringLiteral("NotaRemessa"), QStringLiteral("50011")));
             EXPECT_TRUE(g.EditCell(1, QStringLiteral("NotaRemessa"), QStringLiteral("50012")));
         },
         "quantidade, sequencial_nota_saida", "10.000|5001;10.000|5002"},
        {"ICMS at 12 and 18", 2, {}, {Icms00("12.00", "12.00"), Icms00("18.00", "18.00")}, {}, {}, {}, "5001", {},
         "aliquota_icms, aliquota_icms_nfe, valor_icms, base_icms, credita_icms", "12.0000|12.0000|12.00|100.00|1;18.0000|18.0000|18.00|100.00|1"},
        {"no quantity", 2, {"0.0000", "5.0000"}, {}, {}, {}, {}, "5001", {}, "quantidade", "",
         QStringLiteral("Erro ao importar nota 5005 - Atenção! Existem itens sem quantidade informada!\nPara gravar o item é necessário "
                        "que a quantidade esteja preenchida! Por Favor Verifique os itens!")},
        {"no quantity in a complementary category", 1, {"0.0000"}, {}, {}, {}, {}, "5003", {},
         "quantidade, quantidade_und, quantidade_conversao, valor_unitario", "0.000|0.0000|0.0000|100.0000"},
        // The category credits no IPI; a situation of type 1 keeps its rate and takes its base. The
        // material says its IPI enters the ICMS base.
        {"IPI of type 1, category without IPI credit", 1, {}, {}, {kIpi50}, {kPis01}, {kCofins01}, "5001", {},
         "situacao_ipi, credita_ipi, aliquota_ipi, aliquota_ipi_nfe, base_ipi, valor_ipi, valor_ipi_nfe, valor_total, "
         "destaca_ipi_base_calculo_icms",
         "00|0|10.0000|10.0000|100.00|4.00|10.00|104.00|1", {},
         "UPDATE velmo_mat.material SET destaca_ipi_base_calculo_icms = 1 WHERE codigo_material = '4871'",
         "UPDATE velmo_mat.material SET destaca_ipi_base_calculo_icms = 0 WHERE codigo_material = '4871'"},
        // PIS/COFINS 50 weighs on no average cost: the rates stay, the credit is 0 (the note's closing
        // then takes the credited rate to 0 too).
        {"PIS/COFINS not in the average cost", 1, {}, {}, {kIpiNt}, {kPis01}, {kCofins01}, "5001", {},
         "situacao_pis, percentual_pis, valor_pis, percentual_cofins, valor_cofins, credita_pis, credita_cofins",
         "50|1.6500|1.65|7.6000|7.60|0|0"},
        {"IPI 49 and PIS/COFINS 1 typed", 1, {}, {}, {}, {kPis01}, {kCofins01}, "5002",
         [](TelaV3& t) {
             auto& g = *t.cxGrid1DBBandedTableView1;
             EXPECT_TRUE(g.EditCell(0, QStringLiteral("NotaRemessa"), QStringLiteral("50011")));
             EXPECT_TRUE(g.EditCell(0, QStringLiteral("IpiPara"), QStringLiteral("49")));
             EXPECT_TRUE(g.EditCell(0, QStringLiteral("CofinsPara"), QStringLiteral("1")));
         },
         "situacao_ipi, aliquota_ipi_nfe, base_ipi, credita_ipi, situacao_pis, situacao_cofins, credita_pis, credita_icms, "
         "destaca_ipi_base_calculo_icms",
         "49|0.0000|0.00|1|1|1|1|0|0"},
        // The withheld ST's format: 1 where the item has an ST value, none otherwise.
        {"ST of 5.00 and none", 2, {}, {Icms10("18.00", "5.00"), Icms00("12.00", "12.00")}, {}, {}, {}, "5001", {},
         "codigo_situacao_tributaria, credita_icms_st, valor_icms_st, base_calculo_icms_st_retido, aliquota_icms_st_retido, "
         "valor_icms_st_retido, COALESCE(formato_icms_st_retido, 'nulo'), liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_iss, "
         "liberado_valor_pis_nfe, liberado_valor_cofins_nfe, "
         "id_parametro_imp_ent_icms IS NULL AND id_parametro_imp_ent_ipi IS NULL AND id_parametro_imp_ent_piscofins IS NULL",
         "060|0|5.00|100.00|18.0000|5.00|1|1|1|1|0|0|t;000|0|0.00|0.00|0.0000|0.00|nulo|1|1|1|0|0|t"},
        {"two ST rows at 18", 2, {}, {Icms10("18.00", "5.00"), Icms10("18.00", "5.00")}, {}, {}, {}, "5001", {},
         "quantidade, base_calculo_icms_st_retido, aliquota_icms_st_retido, valor_icms_st_retido, formato_icms_st_retido",
         "20.000|200.00|18.0000|10.00|1"},
        // The clerk gives the second row's withheld rate as 12: the merged row's is what the sums say.
        {"two ST rows at rates typed apart", 2, {}, {Icms10("18.00", "5.00"), Icms10("18.00", "7.00")}, {}, {}, {}, "5001",
         [](TelaV3& t) { EXPECT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(1, QStringLiteral("ALIQUOTA_ICMS_ST_RETIDO"), QStringLiteral("12"))); },
         "base_calculo_icms_st_retido, aliquota_icms_st_retido, valor_icms_st_retido", "200.00|6.0000|12.00"},
    };
    int numero = 5000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe400 n;
        n.numero = QString::number(++numero);
        n.chave = fakes::ChaveNFe400(numero);
        n.itens = c.itens;
        n.quantidades = c.quantidades;
        n.icms = c.icms;
        n.ipi = c.ipi;
        n.pis = c.pis;
        n.cofins = c.cofins;
        n.valorTotal = QString::number(100 * c.itens) + QStringLiteral(".00");
        n.dups.clear();
        if (c.cadastro) adminSql(c.cadastro);
        const QString erro =
            importa(fakes::DocumentoNFe400(n), QStringLiteral("16/12/2026"), QString::fromLatin1(c.categoria), c.corrige, !c.erro.isEmpty());
        EXPECT_EQ(erro.toStdString(), c.erro.toStdString());
        const std::string daNota = " FROM (SELECT i.* FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = "
                                   "i.sequencial_nota_entrada WHERE n.chave_acesso = '" + n.chave.toStdString() + "') i";
        EXPECT_EQ(valorSql(std::string("SELECT COALESCE(string_agg(concat_ws('|', ") + c.colunas + "), ';' ORDER BY i.sequencial_item_entrada), '')" +
                           daNota),
                  c.itensGravados);
        if (c.desfaz) adminSql(c.desfaz);
    }
}

// Under automatic entry taxes the rules give the rates: the item's ICMS is worked out from its
// value and written with it, so the note closes on the entry date of today's rules.
TEST_F(GravacaoItensXmlV3, UnderAutomaticTaxesTheItemCarriesTheICMSWorkedOutAndTheNoteCloses) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01'");
    fakes::NFe400 n;
    n.numero = QStringLiteral("5021");
    n.chave = fakes::ChaveNFe400(5021);
    n.itens = 3;
    n.icms = {Icms00("12.00", "12.00"), Icms00("12.00", "12.00"), Icms10("18.00", "5.00")};
    n.valorTotal = QStringLiteral("300.00");
    n.dups.clear();
    EXPECT_EQ(importa(fakes::DocumentoNFe400(n), QStringLiteral("16/12/2026"), QStringLiteral("4870"), {}, false), QString());
    QStringList mensagens;
    for (const auto& r : script.shown)
        if (r.kind == QLatin1String("MessageBox")) mensagens << r.text;
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Documento 5021 - Dados Importados com sucesso.")});
    EXPECT_EQ(valorSql("SELECT concat_ws('|', n.situacao, string_agg(concat_ws('|', i.codigo_natureza_operacao, i.codigo_situacao_tributaria, "
                       "i.base_icms, i.aliquota_icms_nfe, i.valor_icms, i.liberado_valor_icms_nfe, i.liberado_valor_ipi_nfe, i.liberado_valor_iss, "
                       "i.id_parametro_imp_ent_icms, i.id_parametro_imp_ent_ipi, i.id_parametro_imp_ent_piscofins, i.valor_icms_st_retido), ';')) "
                       "FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
                       "WHERE n.chave_acesso = '" + n.chave.toStdString() + "' GROUP BY n.situacao"),
              "F|1102.000|000|300.00|12.0000|36.00|0|0|0|4870|4870|4870|5.00");
}

// A mapping stopped by a missing rule leaves the grid without rows: the save refuses to book the
// note without its items, and nothing is stored.
TEST_F(GravacaoItensXmlV3, ANoteWhoseItemsWereNotMappedIsNotStored) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01'");
    fakes::NFe400 n;
    n.numero = QStringLiteral("5031");
    n.chave = fakes::ChaveNFe400(5031);
    n.itens = 2;
    n.valorTotal = QStringLiteral("200.00");
    n.dups.clear();
    QString mapeamento;
    EXPECT_EQ(importa(fakes::DocumentoNFe400(n), QStringLiteral("16/12/2026"), QStringLiteral("5001"), {}, true, &mapeamento).toStdString(),
              "Erro ao importar nota 5031 - Nenhum item do documento foi mapeado. Informe a categoria de entrada novamente para mapear os itens.");
    EXPECT_TRUE(mapeamento.startsWith(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS"))) << mapeamento.toStdString();
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"), "0");
}

}  // namespace
