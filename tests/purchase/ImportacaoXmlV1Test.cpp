// The first-generation import screen (NF-e 2.00, CT-e 1.04) opened as the XML import dialog opens
// it, on a clone of the demo: the document read and shown, the entry date and the category typed
// (demo category 4210 maps supplier 9471's "AB-1020" to material 4210 in KG at location 2501, CFOP
// 5101 as 1101, ICMS 000 as 090, IPI 000 as 03, PIS/COFINS 07 as 70), the grid corrected, the
// save pressed and its questions answered; then what the clerk saw and the rows written.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/DocumentosFornecedorV1.h"
#include "frame/NumEdit.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"

using namespace platform::ui;
using Tela = purchase::TF_Nota_Entrada_DE_PARA_Produtos;

namespace {

constexpr const char* kChaveNFe = "41120311222333000181550010000020111000020110";

class ImportacaoXmlV1 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_importacao_xml_v1_");
        purchase::RegistraNotaEntradaDeParaV1();
        adminSql("UPDATE velmo_mat.fornecedor SET cgc = '11222333000181' WHERE codigo_fornecedor = 9471");
    }
    // The dialog's opening: the document handed over with its company and kind, the supplier its
    // checks found; the screen shown modally and driven by `passos`, left with "Sair" when open.
    void abre(const QByteArray& xml, const char* especie, const std::function<void(Tela&)>& passos) {
        velmo::telas::ImportaXmlDocumento pedido;
        pedido.codigoEmpresa = demo::Empresa;
        pedido.chaveAcesso = QString::fromLatin1(especie) == QLatin1String("NFE") ? QString::fromLatin1(kChaveNFe) : QString();
        pedido.especie = QString::fromLatin1(especie);
        pedido.xml = QString::fromUtf8(xml);
        pedido.confere = [](const QString&, const QString&) { return 9471LL; };
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos", [&](Form& f) {
            auto& t = static_cast<Tela&>(f);
            passos(t);
            if (t.isVisible()) t.B_Sair->Press();
        });
        ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutos), nullptr, pedido);
        EXPECT_TRUE(script.Done());
    }
    static void preenche(Tela& t, const QString& categoria = QStringLiteral("4210")) {
        t.edt_Data->TypeText(QStringLiteral("12/03/2012"));
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(categoria);
        t.SetActiveControl(t.edt_Data);
    }
    // "Grava" on a document that saves: the success box, shown once the note is committed.
    void gravaComSucesso(Tela& t, const char* chave = kChaveNFe, bool aplicacaoDireta = false) {
        script.Expect("MessageBox", QStringLiteral("Dados Importados com sucesso."), IDOK, [this, chave] {
            // Another session sees the note while the clerk is told.
            notasVistas = std::stoll(valorSql(std::string("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '") + chave + "'"));
        });
        if (aplicacaoDireta) script.Expect("MessageBox", QStringLiteral("No documento importado existem itens de aplicação direta."), IDOK);
        t.B_Grava->Press();
        EXPECT_EQ(notasVistas, 1);
        EXPECT_FALSE(t.isVisible());
    }
    long long notas(const char* chave = kChaveNFe) {
        return std::stoll(valorSql(std::string("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '") + chave + "'"));
    }
    std::string daNota(const std::string& sql, const char* chave = kChaveNFe) {
        std::string s = sql;
        const std::string marca = ":NOTA";
        s.replace(s.find(marca), marca.size(),
                  std::string("(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '") + chave + "')");
        return valorSql(s);
    }
    std::string itens(const char* colunas, const char* chave = kChaveNFe) {
        return daNota(std::string("SELECT COALESCE(string_agg(concat_ws('|', ") + colunas +
                          "), ';' ORDER BY i.codigo_material, i.sequencial_item_entrada), '') FROM velmo_mat.item_entrada i "
                          "WHERE i.sequencial_nota_entrada = :NOTA",
                      chave);
    }
    // A material the supplier's code maps to, kept at location 2501 in KG.
    void material(const char* codigo, const char* doFornecedor, int aplicacaoDireta = 0) {
        adminSql(std::string("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, "
                             "aplicacao_direta) VALUES ('") + codigo + "', 'MATERIAL " + codigo + "', 'KG', 'D', 2501, " +
                 std::to_string(aplicacaoDireta) + ");INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('" + codigo +
                 "', 2501);INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
                 "VALUES ('" + codigo + "', 'KG', 1, 1);INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, "
                 "codigo_material_fornecedor, codigo_material) VALUES (9471, '" + doFornecedor + "', '" + codigo + "')");
    }
    struct Titulo {
        std::string numero, vencimento, valor;
        bool operator==(const Titulo&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Titulo& t) { return o << t.numero << '|' << t.vencimento << '|' << t.valor; }
    };
    static std::vector<Titulo> titulos(Tela& t) {
        std::vector<Titulo> r;
        auto& d = *t.RxMTitulos;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({d.FieldByName("NumeroDuplicata").AsString().toStdString(), d.FieldByName("DataVencimento").AsString().toStdString(),
                         d.FieldByName("Valor").IsNull() ? std::string("-") : d.FieldByName("Valor").AsDecimal().toString().toStdString()});
        return r;
    }
    static std::vector<std::string> linhas(Tela& t, std::initializer_list<const char*> campos) {
        std::vector<std::string> r;
        auto& d = *t.RxMemoryData;
        for (d.First(); !d.Eof(); d.Next()) {
            std::string l;
            for (const char* c : campos) l += (l.empty() ? "" : "|") + d.FieldByName(c).AsString().toStdString();
            r.push_back(l);
        }
        return r;
    }
    // The clerk gives a row the situations the category has not learned for its material.
    static void situacoes(Tela& t, int linha, const char* ipi) {
        auto& g = *t.cxGrid1DBBandedTableView1;
        for (const auto& [coluna, valor] : {std::pair{"IcmsPara", "090"}, {"IpiPara", ipi}, {"CofinsPara", "70"}})
            ASSERT_TRUE(g.EditCell(linha, QString::fromLatin1(coluna), QString::fromLatin1(valor))) << coluna;
    }
    long long notasVistas = -1;
};

fakes::ItemNFe200 item(const char* codigo, const char* quantidade, const char* valor) {
    fakes::ItemNFe200 i;
    i.codigo = QString::fromLatin1(codigo);
    i.quantidade = QString::fromLatin1(quantidade);
    i.valor = QString::fromLatin1(valor);
    i.icmsBase = i.valor;
    return i;
}

}  // namespace

// An NF-e 2.00 shows its emission date (the layout's dEmi), number, value, transport and titles on
// the first-generation screen, with its purchase-order tab and no cost distribution.
TEST_F(ImportacaoXmlV1, AnNFe200ShowsItsDateNumberTotalsTransportAndTitles) {
    fakes::NFe200 nfe;
    nfe.valorIpi = QStringLiteral("0.75");
    nfe.dups = {{"001", "2012-04-10", "20.00"}, {"002", "2012-05-10", "30.00"}};
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Importação de XML"));
        EXPECT_EQ(t.edt_DataEmi->Date(), QDate(2012, 3, 10));
        EXPECT_FALSE(t.edt_DataEmi->isEnabled());
        EXPECT_EQ(t.L_Documento->text(), QStringLiteral("2011"));
        EXPECT_EQ(t.L_Valor->text(), QStringLiteral("50,00"));
        EXPECT_EQ(t.L_Remetente->text().isEmpty(), false);
        EXPECT_EQ(t.ValorIPI, QStringLiteral("0.75"));
        EXPECT_EQ(t.PesoBruto, QStringLiteral("10.000"));
        EXPECT_EQ(t.PesoLiquido, QStringLiteral("9.500"));
        EXPECT_EQ(t.PlacaTransporte, QStringLiteral("ABC1234"));
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "10/04/2012", "20.00"}, {"002", "10/05/2012", "30.00"}}));
        EXPECT_TRUE(t.tsItensCompra->TabVisible());
        EXPECT_EQ(t.pgcItens->ActivePage(), t.tsItensNota);
        EXPECT_TRUE(t.Memo_OrdemCompra->isVisible());
        EXPECT_FALSE(t.grpDocReferenciados->isVisible());
        EXPECT_FALSE(t.GBDistribuicao->isVisible());
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
    });
}

// A CT-e 1.04 names its taker by toma03 (or toma4): CNPJ and role; its notes come from under the
// sender; a debt without its original value is a title without value; a document of the layout
// that its schema refuses is not read, and the refusal names the element.
TEST_F(ImportacaoXmlV1, ACTe104ShowsItsTakerItsSendersNotesAndATitleWithoutValue) {
    const struct {
        const char* toma;
        const char* cnpj;
        const char* papel;
    } casos[] = {{"0", "22333444000155", "Remetente"},
                 {"1", "33444555000166", "Expedidor"},
                 {"2", "44555666000177", "Recebedor"},
                 {"3", "12345678000195", "Destinatario"},
                 {"4", "55666777000188", "Tomador"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.toma);
        fakes::CTe104 cte;
        cte.toma = QString::fromLatin1(c.toma);
        cte.faturaOriginal.clear();
        cte.notas.push_back({"01", "2", "556", "2012-03-02", "100.00"});
        abre(fakes::DocumentoCTe104(cte), "CTE", [&](Tela& t) {
            EXPECT_EQ(t.CNPJEmitenteCTe, QString::fromLatin1(c.cnpj));
            EXPECT_EQ(t.CNPJTipoCTe, QString::fromLatin1(c.papel));
            EXPECT_EQ(t.L_Documento->text(), QStringLiteral("104"));
            EXPECT_FALSE(t.tsItensCompra->TabVisible());
            EXPECT_TRUE(t.grpDocReferenciados->isVisible());
            std::vector<std::string> refs;
            auto& r = *t.RxMemoryDocRelacionados;
            for (r.First(); !r.Eof(); r.Next())
                refs.push_back((r.FieldByName("Nota").AsString() + u'|' + r.FieldByName("especie").AsString() + u'|' +
                                r.FieldByName("DataEmissao").AsString())
                                   .toStdString());
            EXPECT_EQ(refs, (std::vector<std::string>{"555|NF|01/03/2012", "556|NF|02/03/2012"}));
            EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"104", "10/03/2012", "-"}}));
            EXPECT_EQ(t.PesoBruto, QStringLiteral("0"));
        });
    }
    // The later layouts' toma3 is no element of this layout.
    fakes::CTe104 outro;
    outro.toma3 = true;
    velmo::telas::ImportaXmlDocumento pedido;
    pedido.codigoEmpresa = demo::Empresa;
    pedido.especie = QStringLiteral("CTE");
    pedido.xml = QString::fromUtf8(fakes::DocumentoCTe104(outro));
    QString erro;
    try {
        ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutos), nullptr, pedido);
    } catch (const std::exception& e) {
        erro = ExceptionMessage(e);
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("toma3"))) << erro.toStdString();
    EXPECT_FALSE(purchase::F_Nota_Entrada_DE_PARA_Produtos.Assigned());
}

// Leaving the category: an unknown one is told without the note's number and may be corrected;
// a known one maps the items, an ICMS40 item of this layout with the ICMS value it states.
TEST_F(ImportacaoXmlV1, TheCategoryExitTellsAnUnknownCategoryAndMapsTheItems) {
    fakes::NFe200 nfe;
    nfe.itens = {item("AB-1020", "2.0000", "20.00"), item("AB-1020", "3.0000", "30.00")};
    nfe.itens[1].icms40 = true;
    nfe.itens[1].icmsValor = QStringLiteral("3.60");
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        t.edt_Data->TypeText(QStringLiteral("12/03/2012"));
        script.Expect("MessageBox", QStringLiteral("Categoria de entrada não cadastrada"), IDOK);
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(QStringLiteral("9999"));
        t.SetActiveControl(t.edt_Data);
        ASSERT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().text, QStringLiteral("Categoria de entrada não cadastrada"));
        EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Informação ::."));
        EXPECT_EQ(t.RxMemoryData->RecordCount(), 0);
        preenche(t);
        EXPECT_EQ(linhas(t, {"ProdutoDe", "ProdutoPara", "ProdutoQtde", "CfopPara", "IcmsDe", "IcmsPara", "IpiPara", "CofinsPara", "ValorIcms"}),
                  (std::vector<std::string>{"AB-1020|4210|2|1101|000|090|03|70|6", "AB-1020|4210|3|1101|040||03|70|3,6"}));
    });
}

// A CFOP typed in the grid is checked against the entry natures of the states (supplier and
// company both in PR: "DE"), not against the document's direction; an accepted nature with a
// default IPI situation gives it to the row; a situation not registered is refused without the
// note's number.
TEST_F(ImportacaoXmlV1, TheGridsCorrectionsAreCheckedAsThisLayoutChecksThem) {
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome, cst_padrao_ipi) VALUES "
             "(2921, 'DE', 'E', 'ENTRADA TESTE', '02'), (1922, 'FE', 'E', 'ENTRADA DE FORA', NULL)");
    abre(fakes::DocumentoNFe200({}), "NFE", [&](Tela& t) {
        preenche(t);
        auto& g = *t.cxGrid1DBBandedTableView1;
        for (const char* recusado : {"9999", "1922"}) {
            SCOPED_TRACE(recusado);
            script.Expect("MessageBox", QStringLiteral("CFOP inválido."), IDOK);
            g.EditCell(0, QStringLiteral("CfopPara"), QString::fromLatin1(recusado));
            ASSERT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().caption, QStringLiteral("CFOP"));
            EXPECT_EQ(t.RxMemoryData->FieldByName("CfopPara").AsString(), QStringLiteral("1101"));
        }
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CfopPara"), QStringLiteral("2921")));
        EXPECT_EQ(linhas(t, {"CfopPara", "IpiPara"}), (std::vector<std::string>{"2921|02"}));
        for (const auto& [coluna, texto, titulo] : {std::tuple{"IcmsPara", "ICMS inválido.", "ICMS"}, {"IpiPara", "IPI inválido.", "IPI"},
                                                    {"CofinsPara", "PIS/Cofins inválido.", "PIS/Cofins"}}) {
            SCOPED_TRACE(coluna);
            script.Expect("MessageBox", QString::fromUtf8(texto), IDOK);
            g.EditCell(0, QString::fromLatin1(coluna), QStringLiteral("ZZ9"));
            ASSERT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().text, QString::fromUtf8(texto));
            EXPECT_EQ(script.shown.back().caption, QString::fromLatin1(titulo));
        }
        EXPECT_EQ(linhas(t, {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}), (std::vector<std::string>{"2921|090|02|70"}));
    });
}

// The save writes the note, one item per material (quantities added up), the supplier's code,
// the tax lines the database makes from the items, the titles and the whole XML, and tells the
// clerk only once it is committed.
TEST_F(ImportacaoXmlV1, AMappedNFeIsSavedWithOneItemPerMaterialItsTaxLinesTitlesAndWholeXml) {
    fakes::NFe200 nfe;
    nfe.itens = {item("AB-1020", "2.0000", "20.00"), item("AB-1020", "3.0000", "30.00"), item("AB-1020", "1.0000", "10.00"),
                 item("AB-1020", "2.0000", "20.00"), item("AB-1020", "2.0000", "20.00")};
    nfe.valorTotal = QStringLiteral("100.00");
    nfe.dups = {{"001", "2012-04-10", "100.00"}};
    const QByteArray xml = fakes::DocumentoNFe200(nfe);
    ASSERT_GT(xml.size(), 5000);
    long long tributacoes = 0;
    abre(xml, "NFE", [&](Tela& t) {
        preenche(t);
        db().log().clear();
        gravaComSucesso(t);
        for (const QString& sql : db().log().statements()) tributacoes += sql.contains(QLatin1String("gera_tributacao_item"));
    });
    // One call makes the note's tax lines, after all its items.
    EXPECT_EQ(tributacoes, 1);
    ASSERT_EQ(notas(), 1);
    EXPECT_EQ(daNota("SELECT concat_ws('|', codigo_fornecedor, codigo_empresa, nota_entrada, especie, to_char(data_emissao, 'DD/MM/YYYY'), "
                     "to_char(data_entrada, 'DD/MM/YYYY'), valor_total, id_categoria_nota_entrada, peso_bruto, placa_veiculo, "
                     "origem_frete IS NULL) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = :NOTA"),
              "9471|1|2011|NFe|10/03/2012|12/03/2012|100.00|4210|10.000|ABC1234|t");
    EXPECT_EQ(itens("i.codigo_material, i.codigo_almoxarifado, i.codigo_unidade_medida, i.unidade_entrada, i.quantidade, "
                    "i.quantidade_conversao, i.quantidade_und, i.valor_total, i.codigo_natureza_operacao, i.codigo_situacao_tributaria, "
                    "i.situacao_ipi, i.situacao_pis, i.liberado_valor_icms_nfe"),
              "4210|2501|KG|KG|10.000|10.0000|10.0000|100.00|1101.000|090|03|70|1");
    EXPECT_EQ(daNota("SELECT string_agg(concat_ws('|', tipo_imposto, tipo_tributacao, base_calculo), ';' ORDER BY tipo_imposto) "
                     "FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = :NOTA"),
              "1|3|100.00;2|3|100.00");
    EXPECT_EQ(daNota("SELECT string_agg(concat_ws('|', numero_titulo, valor, to_char(data_vencimento, 'DD/MM/YYYY')), ';') "
                     "FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = :NOTA"),
              "2011-1|100.00|10/04/2012");
    EXPECT_EQ(daNota("SELECT arquivo_xml FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = :NOTA"), xml.toStdString());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.material_fornecedor WHERE codigo_fornecedor = 9471 AND codigo_material = '4210'"), "1");
}

// The titles pay the items' value before discount to the cent: one cent apart stops the save
// before anything is written.
TEST_F(ImportacaoXmlV1, TitlesOneCentApartFromTheItemsStopTheSave) {
    fakes::NFe200 nfe;
    nfe.itens = {item("AB-1020", "6.0000", "60.00"), item("AB-1020", "4.0000", "40.01")};
    nfe.valorTotal = QStringLiteral("100.00");
    nfe.dups = {{"001", "2012-04-10", "100.00"}};
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        script.Expect("MessageBox", QStringLiteral("Valor dos Títulos não confere com os itens da nota."), IDOK);
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(notas(), 0);
        // The clerk corrects the title to the items' value: the note saves.
        auto& d = *t.RxMTitulos;
        d.First();
        ASSERT_TRUE(t.cxGridTitulos->EditCell(0, QStringLiteral("Valor"), QStringLiteral("100,01")));
        gravaComSucesso(t);
    });
    EXPECT_EQ(notas(), 1);
}

// A failure inside the transaction rolls everything back and names the step; nothing is saved
// and the screen stays open with its rows.
TEST_F(ImportacaoXmlV1, AFailingStepRollsTheSaveBackAndIsNamed) {
    adminSql("CREATE FUNCTION velmo_fis.t_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'linha recusada'; END $$;"
             "CREATE TRIGGER t_recusa BEFORE INSERT ON velmo_fis.tributacao_entrada FOR EACH ROW EXECUTE FUNCTION velmo_fis.t_recusa()");
    abre(fakes::DocumentoNFe200({}), "NFE", [&](Tela& t) {
        preenche(t);
        QString erro;
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Importação não realizada! Falha ao gravar a tributação dos itens: "))) << erro.toStdString();
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.RxMemoryData->RecordCount(), 1);
        EXPECT_FALSE(db().inTransaction());
    });
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE numero_titulo LIKE '2011-%'"), "0");
}

// The item's taxes: the document's IPI kept on a situation that does not credit it, none on one
// that does; a base only for a tax the item bears (no ST, no IPI: 0), the others from the
// document or the standard base.
TEST_F(ImportacaoXmlV1, AnItemsBasesFollowTheTaxesItBears) {
    material("4821", "V1-A");
    material("4822", "V1-B");
    fakes::NFe200 nfe;
    nfe.itens = {item("AB-1020", "1.0000", "40.00"), item("V1-A", "1.0000", "50.00"), item("V1-B", "1.0000", "10.00")};
    nfe.itens[0].desconto = QStringLiteral("1.00");
    nfe.itens[1].ipi = fakes::IpiItem200{QStringLiteral("50"), QStringLiteral("50.00"), QStringLiteral("10.00"), QStringLiteral("5.00")};
    nfe.itens[2].ipi = fakes::IpiItem200{QStringLiteral("50"), QStringLiteral("10.00"), QStringLiteral("10.00"), QStringLiteral("1.00")};
    nfe.valorTotal = QStringLiteral("100.00");
    nfe.dups.clear();
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        auto& g = *t.cxGrid1DBBandedTableView1;
        // The learned mapping leaves the new materials' rows to the clerk: V1-A not credited, V1-B credited.
        for (const auto& [linha, ipi] : {std::pair{1, "03"}, {2, "00"}}) {
            for (const auto& [coluna, valor] : {std::pair{"IcmsPara", "090"}, {"IpiPara", ipi}, {"CofinsPara", "70"}})
                ASSERT_TRUE(g.EditCell(linha, QString::fromLatin1(coluna), QString::fromLatin1(valor))) << coluna;
        }
        gravaComSucesso(t);
    });
    EXPECT_EQ(itens("i.codigo_material, i.valor_total, i.credita_ipi, i.valor_ipi, i.base_ipi, i.base_icms, i.base_icms_st, i.base_pis"),
              "4210|39.00|0|0.00|0.00|40.00|0.00|39.00;4821|50.00|0|5.00|50.00|50.00|0.00|50.00;4822|10.00|1|0.00|10.00|10.00|0.00|10.00");
}

// The order memo's orders list their items on "Itens Compra"; a direct-application item's cost
// is split over them by their share of the material (60 % and 40 %, to the cent), and the clerk
// is reminded once to complete the distribution.
TEST_F(ImportacaoXmlV1, TheOrdersItemsAreListedAndADirectItemsCostIsSplitOverThem) {
    material("4828", "DA-1", 1);
    adminSql("INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (4828, 'LIMPEZA');"
             "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (4828, 'ABATE'), (4829, 'DESOSSA');"
             "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
             "valor_unitario, valor_total, codigo_unidade_medida) VALUES (4828, 2026, 4400, '4828', 6, 10, 60, 'KG'), "
             "(4829, 2026, 4400, '4828', 4, 10, 40, 'KG');"
             "INSERT INTO velmo_mat.processo_compra (ano_processo, numero_processo) VALUES (2026, 4828);"
             "INSERT INTO velmo_mat.solicitacao_compra (sequencial_solicitacao_compra, ano_processo, numero_processo, id_item_compra, "
             "codigo_material, tipo, codigo_empenho, codigo_objeto_custo) VALUES (4828, 2026, 4828, 4828, '4828', 2, 4828, 4828), "
             "(4829, 2026, 4828, 4829, '4828', 2, 4828, 4829)");
    fakes::NFe200 nfe;
    nfe.itens = {item("DA-1", "3.0000", "33.33")};
    nfe.valorTotal = QStringLiteral("33.33");
    nfe.dups = {{"001", "2012-04-10", "33.33"}};
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        script.ExpectModal("F_PesquisaGlobal", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            auto& q = *p.Query;
            for (q.First(); !q.Eof() && q.FieldByName("Documento").AsString() != QLatin1String("OC-4400");) q.Next();
            p.B_OK->Press();
        });
        EXPECT_TRUE(t.B_OrdemCompra->Press());
        EXPECT_EQ(t.Memo_OrdemCompra->Text(), QStringLiteral("2026/4400"));
        ASSERT_TRUE(testes::clicaAba(t.tsItensCompra));
        auto& g = *t.grdItensCompra;
        std::vector<std::string> listados;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            listados.push_back((g.ViewText(r, QStringLiteral("ORDEM_COMPRA")) + u'|' + g.ViewText(r, QStringLiteral("CODIGO_MATERIAL")) + u'|' +
                                g.ViewText(r, QStringLiteral("QUANTIDADE")) + u'|' + g.ViewText(r, QStringLiteral("VALOR_TOTAL")))
                                   .toStdString());
        EXPECT_EQ(listados, (std::vector<std::string>{"2026/4400|4210|100,00|500,00", "2026/4400|4828|6,00|60,00", "2026/4400|4828|4,00|40,00"}));
        gravaComSucesso(t, kChaveNFe, true);
        // Clearing the memo empties the tab: the key of the selection is the clerk's session's.
    });
    EXPECT_EQ(daNota("SELECT string_agg(concat_ws('|', codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor), ';' "
                     "ORDER BY codigo_objeto_custo) FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :NOTA"),
              "4828|2501|4828|4828|20.00;4828|2501|4828|4829|13.33");
    EXPECT_EQ(daNota("SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra, ';') FROM velmo_mat.ordem_compra_entregue "
                     "WHERE sequencial_nota_entrada = :NOTA"),
              "2026/4400");
}

// "X" beside the memo clears the orders and the tab with them.
TEST_F(ImportacaoXmlV1, ClearingTheOrdersEmptiesTheirItemsTab) {
    abre(fakes::DocumentoNFe200({}), "NFE", [&](Tela& t) {
        preenche(t);
        script.ExpectModal("F_PesquisaGlobal", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            auto& q = *p.Query;
            for (q.First(); !q.Eof() && q.FieldByName("Documento").AsString() != QLatin1String("OC-4401");) q.Next();
            p.B_OK->Press();
        });
        EXPECT_TRUE(t.B_OrdemCompra->Press());
        EXPECT_EQ(t.grdItensCompra->ViewRowCount(), 1);
        EXPECT_TRUE(t.B_LimpaOC->Press());
        EXPECT_EQ(t.grdItensCompra->ViewRowCount(), 0);
    });
}

// Rows of one material whose CFOPs differ stay two items; the same document a second time is
// refused by its access key before anything is written.
TEST_F(ImportacaoXmlV1, DifferingCfopsStayApartAndTheSameDocumentIsNotSavedTwice) {
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome) VALUES "
             "(1921, 'DE', 'E', 'ENTRADA TESTE')");
    fakes::NFe200 nfe;
    nfe.itens = {item("AB-1020", "2.0000", "20.00"), item("AB-1020", "3.0000", "30.00")};
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(1, QStringLiteral("CfopPara"), QStringLiteral("1921")));
        gravaComSucesso(t);
    });
    EXPECT_EQ(itens("i.codigo_material, i.codigo_natureza_operacao, i.quantidade, i.valor_total"),
              "4210|1101.000|2.000|20.00;4210|1921.000|3.000|30.00");
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        script.Expect("MessageBox", QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema (Nota: 2011"), IDOK);
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(t.isVisible());
    });
    EXPECT_EQ(notas(), 1);
}

// A CT-e 1.04 of two freight components mapped by the clerk to two materials saves as a freight
// note of two items, each on its own base (not the whole document's ICMS), and each component's
// mapping is learned for the category.
TEST_F(ImportacaoXmlV1, ACTe104OfTwoComponentsSavesEachOnItsOwnBase) {
    material("4491", "PD-1");
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome) VALUES "
             "(1921, 'DE', 'E', 'FRETE TESTE')");
    fakes::CTe104 cte;
    cte.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("200.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("100.00")}};
    const char* chave = "41120311222333000181570010000001041000001040";
    abre(fakes::DocumentoCTe104(cte), "CTE", [&](Tela& t) {
        preenche(t);
        auto& g = *t.cxGrid1DBBandedTableView1;
        for (const auto& [linha, material] : {std::pair{0, "4210"}, {1, "4491"}}) {
            ASSERT_TRUE(g.EditCell(linha, QStringLiteral("ProdutoPara"), QString::fromLatin1(material)));
            for (const auto& [coluna, codigo] : {std::pair{"CfopPara", "1921"}, {"IcmsPara", "000"}, {"IpiPara", "03"}, {"CofinsPara", "70"},
                                                 {"AliquotaIcms", "12"}, {"FatorConversao", "1"}})
                ASSERT_TRUE(g.EditCell(linha, QString::fromLatin1(coluna), QString::fromLatin1(codigo))) << coluna;
        }
        gravaComSucesso(t, chave);
    });
    EXPECT_EQ(daNota("SELECT concat_ws('|', especie, valor_servico, total_produtos, valor_total) FROM velmo_mat.nota_entrada "
                     "WHERE sequencial_nota_entrada = :NOTA",
                     chave),
              "CTe|300.00|0.00|300.00");
    EXPECT_EQ(itens("i.codigo_material, i.valor_total, i.codigo_natureza_operacao, i.credita_icms, i.base_icms, i.valor_icms", chave),
              "4210|200.00|1921.000|1|200.00|24.00;4491|100.00|1921.000|1|100.00|12.00");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', material_descricao_de, codigo_material, cst_icms, aliquota_icms, cst_pis_cofins), ';' "
                       "ORDER BY material_descricao_de) FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 4210"),
              "FRETE PESO|4210|000|12.0000|70;PEDAGIO|4491|000|12.0000|70");
}

// A row whose quantity the clerk's factor makes 0 is refused, except on a complementary-note
// category.
TEST_F(ImportacaoXmlV1, AZeroQuantityPassesOnlyForAComplementaryNote) {
    material("4823", "V1-C");
    const struct {
        const char* caso;
        int complemento;
        bool grava;
    } casos[] = {{"zero", 0, false}, {"zero, complementary", 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET nota_complemento = " + std::to_string(c.complemento) +
                 " WHERE id_categoria_nota_entrada = 4210");
        fakes::NFe200 nfe;
        nfe.itens = {item("V1-C", "2.0000", "50.00")};
        nfe.itens[0].unidade = QStringLiteral("CX");
        abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
            preenche(t);
            auto& g = *t.cxGrid1DBBandedTableView1;
            for (const auto& [coluna, valor] : {std::pair{"IcmsPara", "090"}, {"IpiPara", "03"}, {"CofinsPara", "70"}})
                ASSERT_TRUE(g.EditCell(0, QString::fromLatin1(coluna), QString::fromLatin1(valor))) << coluna;
            ASSERT_TRUE(g.EditCell(0, QStringLiteral("FatorConversao"), QStringLiteral("0")));
            EXPECT_EQ(t.RxMemoryData->FieldByName("QuantidadeConvertida").AsDecimal(), rtl::Decimal());
            if (c.grava) {
                gravaComSucesso(t);
                return;
            }
            script.Expect("MessageBox", QStringLiteral("Atenção! Existem itens sem quantidade informada!"), IDOK);
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.isVisible());
        });
        EXPECT_EQ(notas(), c.grava ? 1 : 0);
    }
}

// A description the supplier's system sent as its UTF-8 read in the ANSI code page is shown
// right; one already right, or plain, stays as it came.
TEST_F(ImportacaoXmlV1, AnItemsDescriptionReadInTheAnsiCodePageComesBackRight) {
    fakes::NFe200 nfe;
    nfe.itens = {item("AB-1020", "2.0000", "20.00"), item("AB-1020", "3.0000", "30.00"), item("AB-1020", "1.0000", "0.00")};
    nfe.itens[0].descricao = QString::fromUtf8("P\u00c3\u00a3o de a\u00c3\u00a7\u00c3\u00bacar");
    nfe.itens[1].descricao = QString::fromUtf8("FEIJ\u00c3O & ARROZ");
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        EXPECT_EQ(linhas(t, {"ProdutoDescricao"}), (std::vector<std::string>{"Pão de açúcar", "FEIJÃO & ARROZ", "PRODUTO 3"}));
    });
}

// The save's refusals after the dates name no document number; nothing is written and the
// screen stays for the correction.
TEST_F(ImportacaoXmlV1, TheSavesRefusalsNameNoDocumentNumber) {
    // The category's kind is read when the clerk leaves it; the supplier's entity by the save.
    const struct {
        const char *caso, *ajuste, *texto;
        bool antesDaCategoria;
    } casos[] = {
        {"a return from a supplier", "UPDATE velmo_mat.categoria_nota_entrada SET devolucao = 1 WHERE id_categoria_nota_entrada = 4210;"
         "UPDATE velmo_fin.cliente SET id_entidade = NULL WHERE id_entidade = 9471",
         "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", true},
        {"a material's unit not registered", "", "Unidade de Medida informada não existe! Por Favor verifique!", false},
        // Last: the supplier stays without its entity.
        {"an entity no longer a supplier", "UPDATE velmo_mat.fornecedor SET id_entidade = NULL WHERE codigo_fornecedor = 9471",
         "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre(fakes::DocumentoNFe200({}), "NFE", [&](Tela& t) {
            if (c.antesDaCategoria) adminSql(c.ajuste);
            preenche(t);
            if (!c.antesDaCategoria && *c.ajuste) adminSql(c.ajuste);
            // The clerk types a unit nobody registered.
            if (!*c.ajuste) ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("UnidadeMaterial"), QStringLiteral("ZQ")));
            script.Expect("MessageBox", QString::fromUtf8(c.texto), IDOK);
            t.B_Grava->Press();
            ASSERT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.texto));
            EXPECT_TRUE(t.isVisible());
            EXPECT_FALSE(db().inTransaction());
        });
        EXPECT_EQ(notas(), 0);
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET devolucao = 0 WHERE id_categoria_nota_entrada = 4210");
    }
}

// A writer that fails rolls the whole save back and the failure names it.
TEST_F(ImportacaoXmlV1, EachFailingWriterIsNamedAndUndoesTheSave) {
    const struct {
        const char *tabela, *etapa;
    } casos[] = {{"velmo_mat.nota_entrada", "a nota"}, {"velmo_mat.item_entrada", "os itens"}, {"velmo_fin.titulo_pagar", "os títulos a pagar"}};
    adminSql("CREATE FUNCTION velmo_fin.t_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'linha recusada'; END $$");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        adminSql(std::string("CREATE TRIGGER t_recusa BEFORE INSERT ON ") + c.tabela + " FOR EACH ROW EXECUTE FUNCTION velmo_fin.t_recusa()");
        abre(fakes::DocumentoNFe200({}), "NFE", [&](Tela& t) {
            preenche(t);
            QString erro;
            script.ExpectModal("F_Erro", [&erro](Form& f) {
                erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
            });
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(erro, QStringLiteral("Importação não realizada! Falha ao gravar ") + QString::fromUtf8(c.etapa) +
                                QStringLiteral(": linha recusada"));
            EXPECT_TRUE(t.isVisible());
        });
        adminSql(std::string("DROP TRIGGER t_recusa ON ") + c.tabela);
        EXPECT_EQ(notas(), 0);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE numero_titulo LIKE '2011-%'"), "0");
    }
}

// An item's IPI as the document states it: a credited IPI costs the item nothing and keeps the
// document's value, not one worked out again from its base and rate.
TEST_F(ImportacaoXmlV1, ACreditedIpiKeepsTheDocumentsValue) {
    material("4824", "V1-D");
    fakes::NFe200 nfe;
    nfe.itens = {item("V1-D", "1.0000", "50.00")};
    nfe.itens[0].ipi = fakes::IpiItem200{QStringLiteral("50"), QStringLiteral("50.00"), QStringLiteral("10.00"), QStringLiteral("5.03")};
    nfe.dups.clear();
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        situacoes(t, 0, "00");
        gravaComSucesso(t);
    });
    EXPECT_EQ(itens("i.codigo_material, i.credita_ipi, i.valor_ipi, i.base_ipi, i.aliquota_ipi_nfe, i.valor_ipi_nfe"),
              "4824|1|0.00|50.00|10.0000|5.03");
}

// Materials whose codes hold letters are told apart by their codes: read as numbers they would
// all be 0 and book as one item.
TEST_F(ImportacaoXmlV1, MaterialsOfLetterCodesStayApart) {
    material("BV1", "V1-E");
    material("BV2", "V1-F");
    fakes::NFe200 nfe;
    nfe.itens = {item("V1-E", "2.0000", "20.00"), item("V1-F", "3.0000", "30.00")};
    abre(fakes::DocumentoNFe200(nfe), "NFE", [&](Tela& t) {
        preenche(t);
        for (int linha : {0, 1}) situacoes(t, linha, "03");
        gravaComSucesso(t);
    });
    EXPECT_EQ(itens("i.codigo_material, i.quantidade, i.valor_total"), "BV1|2.000|20.00;BV2|3.000|30.00");
}
