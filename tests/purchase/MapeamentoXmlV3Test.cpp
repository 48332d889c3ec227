// The third-generation import screen's item mapping as the clerk starts it: the document shown,
// the entry date and the category typed, the category left. Category 4850 of the demo supplier
// 9471 (PR, CNPJ 11222333000181) to company 1 (given as SP) learned: product "AB-1" is material
// 4851 and "AB-2" 4852, CFOP 5101 enters as 1101, ICMS 000 as 090, IPI 000 as 03 and 050 as 00,
// PIS/COFINS 07 as 70 and 01 as 50. The rules of 4850 (when a case writes them) give 1102, 010,
// 02 and 50 with their rates. Automatic entry taxes start on 2026-12-16 when a case says so.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_Erro.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "platform/db/Sql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace mapeamentov3 {

using namespace platform::ui;
using platform::db::Sql;
using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

const char kCadastro[] =
    "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
    "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4850, 'COMPRA XML V3'), "
    "(4851, 'FRETE XML V3');"
    "INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao) VALUES "
    "('090', 0, 'Outras'), ('010', 0, 'Tributada com ST'), ('060', 0, 'ST retido') ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) VALUES "
    "(2353, 'FE', 'Aquisição de serviço de transporte', 'E', 'FRETE FORA DO ESTADO'), "
    "(3102, 'EX', 'Compra para comercialização do exterior', 'E', 'COMPRA EXTERIOR') ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) VALUES "
    "('4851', 'ALCATRA RESFRIADA', 'KG', 'D', 2501), ('4852', 'MAMINHA RESFRIADA', 'KG', 'D', 2501);"
    "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES "
    "(9471, 'AB-1', '4851'), (9471, 'AB-2', '4852');"
    "INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
    "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4850, 4850, '5101', '1101'), (4851, 4851, '6353', '2353');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES "
    "(4850, 4850, '000', '090'), (4851, 4851, '00', '090');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de, "
    "codigo_situacao_ipi_para) VALUES (4850, 4850, '000', '03'), (4851, 4850, '050', '00'), (4852, 4851, '000', '03');"
    "INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
    "codigo_st_pis_cofins_para) VALUES (4850, 4850, '07', '70'), (4851, 4850, '01', '50');";

// The rules of category 4850 from PR to SP, valid from 2026-12-01.
const char kRegras[] =
    "INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
    "data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, formato_icms_st_retido, credita_icms, "
    "credita_icms_st, credita_diferencial_aliquota, difal_forma_calculo, usuario_criacao, data_criacao) VALUES "
    "(4861, 4850, 'PR', 'SP', DATE '2026-12-01', 1102, '010', 7, 10, 2, 1, 0, 0, 'U', 'TESTE', velmo.sysdate());";
const char kRegrasIpiPisCofins[] =
    "INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial, "
    "codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES "
    "(4862, 4850, DATE '2026-12-01', '02', 4, 0, 0, 'TESTE', velmo.sysdate());"
    "INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, data_inicial, "
    "codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, credita_pis, "
    "credita_cofins, usuario_criacao, data_criacao) VALUES "
    "(4863, 4850, DATE '2026-12-01', '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'TESTE', velmo.sysdate());";

class MapeamentoXmlV3 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_mapeamento_xml_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        adminSql(kCadastro);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        BibliotecaClonada::TearDown();
    }
    TelaV3& le(const QByteArray& xml, const char* especie) {
        if (tela) tela->Free();
        tela = Form::Create<TelaV3>(nullptr);
        tela->CodigoEmpresa = demo::Empresa;
        tela->UfEmpresa = QStringLiteral("SP");
        tela->nEspecie = QString::fromLatin1(especie);
        tela->XMLDocument1.Active = false;
        tela->XMLDocument1.XML = xml;
        tela->ExecutaWS(tela->nEspecie);
        return *tela;
    }
    // As the import of a stored document opens it: shown modally, looked at, closed.
    void abre(const QByteArray& xml, const char* especie, const std::function<void(TelaV3&)>& olha) {
        TelaV3& t = le(xml, especie);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            olha(static_cast<TelaV3&>(f));
            static_cast<TelaV3&>(f).B_Sair->Press();
        });
        t.ShowModal();
    }
    // The error form the failed action shows: its text, CR as a line break.
    void esperaErro(QString& texto) {
        script.ExpectModal("F_Erro", [&texto](Form& f) {
            texto = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    QPointer<TelaV3> tela;
};

// The clerk types the entry date and the category and leaves the category.
void informa(TelaV3& t, const char* data, const char* categoria) {
    t.SetActiveControl(t.edt_Data);
    t.edt_Data->TypeText(QString::fromLatin1(data));
    t.SetActiveControl(t.edt_CategoriaEntrada);
    t.edt_CategoriaEntrada->TypeText(QString::fromLatin1(categoria));
    t.SetActiveControl(t.edt_Data);
}

// What the grid shows of a row: material, CFOP and CSTs, rates, the ICMS base and value and
// the rules that gave the row.
struct Linha {
    std::string para, cfop, icms, ipi, cofins, aliqIcms, aliqIpi, aliqPis, aliqCofins, baseIcms, valorIcms, regras;
    bool operator==(const Linha&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Linha& l) {
        for (const std::string* c : {&l.para, &l.cfop, &l.icms, &l.ipi, &l.cofins, &l.aliqIcms, &l.aliqIpi, &l.aliqPis, &l.aliqCofins,
                                     &l.baseIcms, &l.valorIcms, &l.regras})
            o << '"' << *c << "\" ";
        return o;
    }
};

std::string numero(platform::db::DataSet& d, const char* c) {
    auto& f = d.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? std::string("-") : f.AsDecimal().normalized().toString().toStdString();
}

std::vector<Linha> linhas(TelaV3& t) {
    std::vector<Linha> r;
    auto& d = *t.RxMemoryData;
    auto s = [&d](const char* c) { return d.FieldByName(QString::fromLatin1(c)).AsString().toStdString(); };
    for (d.First(); !d.Eof(); d.Next())
        r.push_back({s("ProdutoPara"), s("CfopPara"), s("IcmsPara"), s("IpiPara"), s("CofinsPara"), numero(d, "AliquotaIcms"),
                     numero(d, "AliquotaIPI"), numero(d, "AliquotaPis"), numero(d, "AliquotaCofins"), numero(d, "BaseCalculoIcms"),
                     numero(d, "ValorIcms"),
                     numero(d, "id_parametro_imp_ent_ICMS") + "/" + numero(d, "id_parametro_imp_ent_IPI") + "/" +
                         numero(d, "id_parametro_imp_ent_PISCOFINS")});
    return r;
}

QByteArray NFeTresItens() {
    fakes::NFe400 n;
    n.itens = 3;
    return fakes::DocumentoNFe400(n);
}

QByteArray CTe() { return fakes::DocumentoCTeFornecedor(fakes::CTeFornecedor{}); }

// Each source of the own values, by the entry date against the automatic taxes' start.
TEST_F(MapeamentoXmlV3, EachSourceGivesTheRowsTheirOwnMaterialCfopSituationsAndRates) {
    const char* const parametro =
        "INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
        "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
        "(4851, 'Frete', 4851, 'KG', '060', 12, '03', 0, '70', 1.65, 7.6)";
    struct Caso {
        const char* nome;
        std::string sql;
        QByteArray xml;
        const char* especie;
        const char* data;
        const char* categoria;
        std::vector<Linha> esperado;
    } casos[] = {
        {"learned rows and the supplier's products", "", NFeTresItens(), "NFE", "16/12/2026", "4850",
         {{"4851", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"4852", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"}}},
        {"the rules in force from the entry date", std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") +
                                                        kRegras + kRegrasIpiPisCofins,
         NFeTresItens(), "NFE", "16/12/2026", "4850",
         {{"4851", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"},
          {"4852", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"},
          {"", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"}}},
        {"the day before the start: learned", std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") +
                                                   kRegras + kRegrasIpiPisCofins,
         NFeTresItens(), "NFE", "15/12/2026", "4850",
         {{"4851", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"4852", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"}}},
        // The parameter stored as "Frete" is the CT-e's "FRETE"; its ICMS situation gives way to
        // the learned one, which, not taxed, leaves a freight no ICMS rate.
        {"the category's CT-e parameter", parametro, CTe(), "CTE", "16/12/2026", "4851",
         {{"4851", "2353", "090", "03", "70", "0", "0", "1.65", "7.6", "-", "-", "-/-/-"}}},
        {"a CT-e without parameter", "", CTe(), "CTE", "16/12/2026", "4851",
         {{"", "2353", "090", "03", "", "12", "0", "0", "0", "850", "0", "-/-/-"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
                 "DELETE FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (4850, 4851);"
                 "DELETE FROM velmo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 4861;"
                 "DELETE FROM velmo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 4862;"
                 "DELETE FROM velmo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 4863;");
        if (!c.sql.empty()) adminSql(c.sql);
        abre(c.xml, c.especie, [&](TelaV3& t) {
            informa(t, c.data, c.categoria);
            EXPECT_EQ(linhas(t), c.esperado);
            EXPECT_EQ(t.old_Categoria, std::stod(c.categoria));
        });
        EXPECT_TRUE(script.Done());
    }
}

struct Valores {
    std::string liquido, frete, ipi, aliqPis, basePis, valorPis, aliqCofins, baseCofins, valorCofins, cofinsPara;
    bool operator==(const Valores&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Valores& v) {
        return o << v.liquido << ' ' << v.frete << ' ' << v.ipi << ' ' << v.aliqPis << ' ' << v.basePis << ' ' << v.valorPis << ' '
                 << v.aliqCofins << ' ' << v.baseCofins << ' ' << v.valorCofins << ' ' << v.cofinsPara;
    }
};

// An item's values: net of discount, with other expenses and its IPI (which the PIS base takes,
// the COFINS base not); freight never enters. A default PIS/COFINS rate of the mapping replaces
// the document's and takes the value from the base; a default of 0 keeps the document's.
TEST_F(MapeamentoXmlV3, NetValuesIPIAndTheMappingsDefaultPisCofinsRates) {
    adminSql("UPDATE velmo_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 0 "
             "WHERE codigo_situacao_pis_cofins = '50';"
             "UPDATE velmo_fis.empresa SET incidencia_trib_pis_cofins = NULL WHERE codigo_empresa = 1");
    fakes::NFe400 n;
    n.itens = 3;
    n.valores = {QStringLiteral("<vFrete>7.00</vFrete><vDesc>10.00</vDesc><vOutro>5.00</vOutro>"), QStringLiteral("<vFrete>3.00</vFrete>"),
                 QString()};
    n.ipi = {QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>95.00</vBC><pIPI>10.00</pIPI><vIPI>9.50</vIPI></IPITrib></IPI>")};
    const QString pis = QStringLiteral("<PISAliq><CST>01</CST><vBC>95.00</vBC><pPIS>0.65</pPIS><vPIS>0.62</vPIS></PISAliq>");
    const QString cofins = QStringLiteral("<COFINSAliq><CST>01</CST><vBC>95.00</vBC><pCOFINS>3.00</pCOFINS><vCOFINS>2.85</vCOFINS></COFINSAliq>");
    n.pis = {pis, pis};
    n.cofins = {cofins, cofins};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        std::vector<Valores> r;
        auto& d = *t.RxMemoryData;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({numero(d, "ProdutoValorLiquido"), numero(d, "ValorFrete"), numero(d, "ValorIPI"), numero(d, "AliquotaPis"),
                         numero(d, "BaseCalculoPIS"), numero(d, "ValorPIS"), numero(d, "AliquotaCofins"), numero(d, "BaseCalculoCofins"),
                         numero(d, "ValorCofins"), d.FieldByName("CofinsPara").AsString().toStdString()});
        EXPECT_EQ(r, (std::vector<Valores>{
                         // 100 - 10 + 5 + IPI 9.50; the default PIS 1.65 over the document's base 95, plus the IPI.
                         {"104.5", "7", "9.5", "1.65", "104.5", "1.57", "3", "95", "2.85", "50"},
                         {"100", "3", "-", "1.65", "95", "1.57", "3", "95", "2.85", "50"},
                         // Not taxed: no base of its own, the default takes the net value.
                         {"100", "-", "-", "0", "-", "-", "0", "-", "-", "70"}}));
        EXPECT_TRUE(t.permiteAlterarAliqPISCOFINS);
    });
}

// An item without IPI situation takes the one of the newest earlier entry of its supplier,
// material and entry CFOP; an item with its own IPI keeps the mapping's.
TEST_F(MapeamentoXmlV3, AnItemWithoutIPISituationTakesTheNewestEarlierEntrysOne) {
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, data_entrada, codigo_fornecedor) VALUES "
             "(4864, DATE '2024-06-10', 9471), (4865, DATE '2024-01-10', 9471), (4866, DATE '2024-09-10', 9471);"
             "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_natureza_operacao, "
             "situacao_ipi) VALUES (4864, 4864, '4851', 1101, '02'), (4865, 4865, '4851', 1101, '49'), "
             "(4866, 4866, '4851', 2101, '05'), (4867, 4866, '4852', 1101, '04')");
    fakes::NFe400 n;
    n.itens = 2;
    n.ipi = {QString(), QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>")};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& d = *t.RxMemoryData;
        std::vector<std::string> ipi;
        for (d.First(); !d.Eof(); d.Next()) ipi.push_back(d.FieldByName("IpiDe").AsString().toStdString() + ">" + d.FieldByName("IpiPara").AsString().toStdString());
        EXPECT_EQ(ipi, (std::vector<std::string>{">02", "50>00"}));
    });
}

// Automatic taxes in force and no ICMS rule for the states: the clerk reads the two-part text, no
// row stays, and once the rule exists confirming the category again maps every item.
TEST_F(MapeamentoXmlV3, AMissingRuleStopsTheMappingWithItsTextAndTheCategoryMayBeConfirmedAgain) {
    adminSql(std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") + kRegrasIpiPisCofins);
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        QString erro;
        esperaErro(erro);
        informa(t, "16/12/2026", "4850");
        // The error form shows each CR as a line of its own.
        EXPECT_EQ(erro.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'),
                  QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \n"
                                 "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \n"
                                 " Produto: 4851 - PRODUTO 1\n Categoria: 4850 - COMPRA XML V3\n UF Origem: PR\n UF Destino: SP\n"
                                 " Natureza: 0\n Enquadramento: Nulo\n Data Entrada: 16/12/2026"));
        EXPECT_TRUE(t.RxMemoryData->IsEmpty());
        EXPECT_EQ(t.old_Categoria, 0);
        adminSql(kRegras);
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.SetActiveControl(t.edt_Data);
        EXPECT_EQ(t.RxMemoryData->RecordCount(), 3);
        EXPECT_EQ(linhas(t).back(), (Linha{"", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"}));
    });
    EXPECT_TRUE(script.Done());
}

// The unattended freight entry meets the same missing rule: the same text reaches its caller and
// no dialog opens.
TEST_F(MapeamentoXmlV3, UnattendedTheMissingRuleRaisesTheSameTextWithoutADialog) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16'");
    TelaV3& t = le(CTe(), "CTE");
    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = demo::Empresa;
    pedido.ufEmpresa = QStringLiteral("SP");
    pedido.especie = QStringLiteral("CTE");
    pedido.xml = QString::fromUtf8(CTe());
    pedido.dataEmissao = QDate(2026, 12, 15);
    pedido.dataEntrada = QDate(2026, 12, 16);
    pedido.categoriaEntrada = 4851;
    try {
        t.ImportaCTe(pedido);
        ADD_FAILURE() << "the entry went on";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                                                      "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"
                                                      " Produto:  - FRETE\r Categoria: 4851 - FRETE XML V3\r UF Origem: PR\r UF Destino: SP\r"
                                                      " Natureza: 0\r Enquadramento: Nulo\r Data Entrada: 16/12/2026"));
    }
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(t.RxMemoryData->IsEmpty());
}

// A CT-e without parameter: its IPI texts are "053" at 0, its PIS and COFINS are cleared.
TEST_F(MapeamentoXmlV3, ACTeWithoutParameterEntersAsIPI053AndNoPisCofins) {
    abre(CTe(), "CTE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4851");
        auto& d = *t.RxMemoryData;
        d.First();
        EXPECT_EQ(t.CstIPI, QStringLiteral("053"));
        EXPECT_TRUE(t.CstPIS.isEmpty() && t.CstCOFINS.isEmpty());
        EXPECT_TRUE(d.FieldByName("IpiDe").AsString().isEmpty());
        EXPECT_TRUE(d.FieldByName("CofinsDe").AsString().isEmpty());
        for (const char* c : {"ValorPIS", "ValorCofins", "BaseCalculoPIS", "BaseCalculoCofins", "ValorIPI", "BaseCalculoIPI"})
            EXPECT_EQ(numero(d, c), "0") << c;
    });
}

// Two CT-e of categories that know no freight yet each learn their parameter when saved; a second
// CT-e of a category that learned it learns nothing, and its mapping finds what was learned.
TEST_F(MapeamentoXmlV3, EachSavedCTeOfACategoryWithoutItLearnsTheFreightParameterOnce) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4852, 'FRETE XML V3 B')");
    platform::db::Params item;
    for (auto [nome, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"CODIGO_MATERIAL", 4851}, {"CODIGO_UNIDADE_MEDIDA", "KG"}, {"CODIGO_SITUACAO_TRIBUTARIA", "090"}, {"ALIQUOTA_ICMS_NFE", "12"},
             {"SITUACAO_TRIBUTARIA_IPI", "03"}, {"ALIQUOTA_IPI_NFE", "0"}, {"SITUACAO_TRIBUTARIA_PIS", "70"}, {"ALIQUOTA_PIS", "0"},
             {"ALIQUOTA_COFINS", "0"}})
        item.add(QString::fromLatin1(nome)).setValue(valor);
    const std::pair<const char*, const char*> salvas[] = {{"4851", "4851|FRETE"}, {"4852", "4851|FRETE,4852|FRETE"}, {"4851", "4851|FRETE,4852|FRETE"}};
    for (const auto& [cat, aprendidos] : salvas) {
        const char* categoria = cat;
        SCOPED_TRACE(categoria);
        abre(CTe(), "CTE", [&](TelaV3& t) {
            informa(t, "16/12/2026", categoria);
            t.gravaParametrosCte(item);
        });
        EXPECT_EQ(Sql("SELECT string_agg(concat_ws('|', sequencial_categoria_entrada, material_descricao_de), ',' ORDER BY 1) "
                      "FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (4851, 4852)",
                      {})
                      .Text(),
                  QString::fromLatin1(aprendidos));
    }
    abre(CTe(), "CTE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4852");
        EXPECT_EQ(t.RxMemoryData->FieldByName("ProdutoPara").AsString(), QStringLiteral("4851"));
    });
}

// The entry CFOPs a row may take: an NF-e by its document CFOP's first digit; a CT-e by the
// states, a freight within the company's state as interstate only where the category says so.
TEST_F(MapeamentoXmlV3, TheEntryCfopsOfARowFollowTheOperationsDirection) {
    adminSql("INSERT INTO velmo_mat.categoria_excecao_uf_cfop (sequencial_categoria_entrada, uf) VALUES (4851, 'PR')");
    struct Caso {
        const char* nome;
        const char* especie;
        const char* cfopDe;
        const char* uf;
        const char* ufDestinatario;
        int interestadual;
        bool existe;
        const char* prefixo;
    } casos[] = {
        {"NF-e of the state", "NFE", "5101", "PR", "PR", 0, true, "1"},
        {"NF-e interstate", "NFE", "6101", "PR", "SP", 0, true, "2"},
        {"NF-e abroad", "NFE", "7101", "EX", "SP", 0, true, "3"},
        {"NF-e of no direction", "NFE", "1101", "PR", "SP", 0, false, ""},
        {"CT-e interstate", "CTE", "6353", "PR", "SP", 0, true, "2"},
        {"CT-e from abroad", "CTE", "7358", "EX", "SP", 0, true, "3"},
        {"CT-e of the state", "CTE", "5353", "PR", "PR", 0, true, "1"},
        {"CT-e of the state, the category's exception", "CTE", "5353", "PR", "PR", 1, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaV3& t = le(std::string(c.especie) == "NFE" ? NFeTresItens() : CTe(), c.especie);
        velmo::ImportacaoXMLEmAndamento = true;
        t.HabilitaDesabilitaImpostoEntradaAutomatico();
        t.CarregaDadosNotaFiscal();
        t.edt_Data->SetDate(QDate(2026, 12, 16));
        t.edt_CategoriaEntrada->setText(QStringLiteral("4851"));
        t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada);
        t.UF = QString::fromLatin1(c.uf);
        t.UfDestinatario = QString::fromLatin1(c.ufDestinatario);
        t.vPermiteTrasporteInterestadual = c.interestadual;
        auto& d = *t.RxMemoryData;
        d.First();
        d.Edit();
        d.FieldByName("CfopDe").SetValue(QString::fromLatin1(c.cfopDe));
        d.Post();
        t.DefineRegraCFOP();
        const bool cte = std::string(c.especie) == "CTE";
        EXPECT_EQ(cte ? t.ExisteRegraCTE : t.ExisteRegraNFE, c.existe);
        EXPECT_EQ(cte ? t.SQLRegraCFOPCTEPrefixo : t.SQLRegraCFOPNFEPrefixo, QString::fromLatin1(c.prefixo));
        if (!c.existe) continue;
        // The lookup text lists the entry operations of that prefix only.
        Sql lista(cte ? t.SQLRegraCFOPCTE.toUtf8().constData() : t.SQLRegraCFOPNFE.toUtf8().constData(),
                  {{"PREFIXO", cte ? t.SQLRegraCFOPCTEPrefixo : t.SQLRegraCFOPNFEPrefixo}, {"CFOP", QVariant()}});
        QSet<QChar> primeiros;
        for (auto& q = lista.Open(); !q.Eof(); q.Next()) primeiros.insert(q.Fields(0).AsString().at(0));
        if (*c.prefixo)
            EXPECT_EQ(primeiros, QSet<QChar>{QChar::fromLatin1(*c.prefixo)});
        else
            EXPECT_GT(primeiros.size(), 1);
    }
}

// The demo as the clerk opens it by the screen's name: the stored NF-e 4.00 of the demo supplier
// in the demo category, mapped from the rules since the automatic taxes' start and from what the
// category learned before it.
class MapeamentoXmlV3Demo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_mapeamento_xml_v3_demo_");
        purchase::RegistraNotaEntradaDeParaV3();
    }
};

TEST_F(MapeamentoXmlV3Demo, TheDemoNFeMapsItsThreeItemsByTheEntryDate) {
    const struct {
        const char* data;
        std::vector<Linha> esperado;
    } casos[] = {
        {"16/12/2026",
         {{"4871", "1102", "000", "03", "70", "12", "0", "0", "0", "-", "-", "4870/4870/4870"},
          {"4872", "1102", "000", "03", "70", "12", "0", "0", "0", "-", "-", "4870/4870/4870"},
          {"4873", "1102", "000", "03", "70", "12", "0", "0", "0", "-", "-", "4870/4870/4870"}}},
        {"31/12/2025",
         {{"4871", "1101", "090", "03", "70", "12", "0", "0", "0", "400", "48", "-/-/-"},
          {"4872", "1101", "090", "03", "70", "12", "0", "0", "0", "400", "48", "-/-/-"},
          {"4873", "1101", "060", "03", "70", "0", "0", "0", "0", "-", "-", "-/-/-"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data);
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QStringLiteral("41261211222333000181550010000452011000452011"));
        script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(mrNo));
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& t = static_cast<TelaV3&>(f);
            informa(t, c.data, "4870");
            EXPECT_EQ(linhas(t), c.esperado);
            EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("Compra de Carnes (XML 4.00)"));
            t.B_Sair->Press();
        });
        EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
        EXPECT_TRUE(script.Done());
    }
}

}  // namespace mapeamentov3
