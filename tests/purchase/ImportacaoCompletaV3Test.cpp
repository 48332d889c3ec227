// A freight CT-e from the carrier's XML to the stored purchase note, end to end. The clerk's data:
// the demo's freight category 5150 "Frete Multi CTe" (automatic entry taxes from 2026-12-01) made
// a freight category that relates documents and charges its freight to account 5200 with cost
// object 5200, without any CT-e parameter yet; the demo supplier 9471 is also the carrier
// "Transportes Campos Gerais" with the instalment rules 30 % / 30 % / 40 % at 30, 60 and 90 days;
// its freight material 4871 is of direct application; the freight entry (Multi CTe) of company 1
// takes category 5150, its account 5340 "FRETES DE ENTREGA" and cost object 9911. Each CT-e is supplier 9471's of
// 2026-12-15 for 850,00, carrying company 1's authorised outgoing note 5150.
#include <gtest/gtest.h>

#include <QPointer>

#include <string>

#include "ServidorDanfe.h"
#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "fixtures/Grade.h"
#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "platform/fiscal/Nfe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

using namespace platform::ui;
using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

constexpr const char* kSaida = "35261244555666000199550020000051501000051501";

// Supplier 9471's CT-e `numero` of December 2026, its check digit right.
QString chaveCTe(int numero) {
    const QString k = QStringLiteral("4126121122233300018157001") + QStringLiteral("%1").arg(numero, 9, 10, QChar(u'0')) +
                      QStringLiteral("100000533");
    return k + QString::number(platform::fiscal::nfe::DigitoChave(k));
}

QByteArray cteXml(int numero) {
    fakes::CTeFornecedor c;
    c.numero = QString::number(numero);
    c.chave = chaveCTe(numero);
    c.chavesNFe = {QString::fromLatin1(kSaida)};
    c.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("800.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("50.00")}};
    return fakes::DocumentoCTeFornecedor(c);
}

class ImportacaoCompletaCTeV3 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_importacao_completa_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::RegistraNotaEntradaDeParaV2();
        purchase::item::RegistraItemNotaEntrada();
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
                 "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-01', utiliza_fechamento_fin_frete = 1;"
                 "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
                 "(5340, 1, 5340, 'FRETES DE ENTREGA');"
                 "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (5340, 'FRETES DE ENTREGA');"
                 "UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1, multicte_categoria = 5150, multicte_comp_categoria = 5150, "
                 "multicte_conta_contabil = 5340, multicte_objeto_custo = 9911 WHERE codigo_empresa = 1;"
                 "UPDATE velmo_mat.categoria_nota_entrada SET frete = 1, relacionar_documentos = 1, empenho_frete = 5200, "
                 "objeto_custo_frete = 5200, obter_conta_doc_referenciado = 0 WHERE id_categoria_nota_entrada = 5150;"
                 "DELETE FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 5150;"
                 "UPDATE velmo_nfe.nota_fiscal SET tipo_documento = 1, sequencial_nota = 5150 WHERE id_nota_fiscal = 5150;"
                 "UPDATE velmo_mat.material SET aplicacao_direta = 1 WHERE codigo_material = '4871';"
                 "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras, "
                 "criterio_aprovacao_parcelas) VALUES (5330, 'Transportes Campos Gerais', 9471, 5330, 'T');"
                 "INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
                 "percentual, dias_vencimento) VALUES (5331, 5330, 1, 30, 30), (5332, 5330, 2, 30, 60), (5333, 5330, 3, 40, 90)");
    }
    void TearDown() override {
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // The clerk's CT-e `numero`, stored among the supplier documents, opened by the screen's name
    // and its key: the entry date and the category typed, the freight row's material typed where
    // the category knows none, "&Importar".
    void clerkImporta(int numero) {
        const std::string chave = chaveCTe(numero).toStdString();
        adminSql("INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome) VALUES (nextval('velmo_fis.sq_mde_xmlnfe'), '" +
                 chave + "', convert_to('" + cteXml(numero).toStdString() + "', 'UTF8'), 'CTe" + chave + "')");
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QString::fromStdString(chave));
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& s = static_cast<TelaV3&>(f);
            s.edt_Data->TypeText(QStringLiteral("16/12/2026"));
            s.SetActiveControl(s.edt_CategoriaEntrada);
            s.edt_CategoriaEntrada->TypeText(QStringLiteral("5150"));
            s.SetActiveControl(s.edt_Data);
            ASSERT_TRUE(s.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4871")));
            script.Expect("MessageBox", QStringLiteral("Documento ") + s.NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
            script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& d) { d.Close(); });
            s.B_Grava->Press();
            if (s.isVisible()) s.B_Sair->Press();
        });
        EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
        EXPECT_TRUE(script.Done());
    }
    std::string daNota(int numero) {
        return "(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chaveCTe(numero).toStdString() + "')";
    }
    std::string linhas(int numero) {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', codigo_material, codigo_empenho, codigo_objeto_custo, valor), ' ' "
                        "ORDER BY id_objeto_custo_item_entrada), '') FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = " +
                        daNota(numero));
    }
    // Every table's row count in the velmo schemas, one text.
    std::string todasAsLinhas() {
        return valorSql("SELECT string_agg(format('%s.%s=%s', table_schema, table_name, (xpath('/row/c/text()', query_to_xml(format("
                        "'SELECT count(*) AS c FROM %I.%I', table_schema, table_name), false, true, '')))[1]), ' ' ORDER BY table_schema, "
                        "table_name) FROM information_schema.tables WHERE table_schema LIKE 'velmo%' AND table_type = 'BASE TABLE'");
    }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
};

// The clerk's first CT-e of the category teaches it the freight row; the freight entry's
// "Importar Multi CTe" then enters the next CT-e with nobody asked: one note of the category at
// its service value, its "FRETE" item at the learned material, the carrier's three instalments
// by due date (the first approved), the one cost line of the freight entry's account and cost
// object (the category's own not added), the outgoing note it carries and its XML; the
// parameter stays the one the clerk taught.
TEST_F(ImportacaoCompletaCTeV3, TheFreightEntryStoresTheWholeNoteByWhatTheClerkTaught) {
    clerkImporta(5331);
    EXPECT_EQ(linhas(5331), "4871:5200:5200:850.00");
    const std::string parametro =
        "SELECT string_agg(concat_ws('|', material_descricao_de, codigo_material, unidade_medida), ' ') FROM velmo_mat.parametro_import_xml_cte "
        "WHERE sequencial_categoria_entrada = 5150";
    ASSERT_EQ(valorSql(parametro), "FRETE|4871|KG");

    adminSql("INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, integrado, protocolo_integracao, cte_numero, cte_serie, "
             "cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml) VALUES (5332, 13, 1, 5332, 5332, 1, '" + chaveCTe(5332).toStdString() +
             "', TIMESTAMP '2026-12-15 11:00:00', 'A', '" + cteXml(5332).toStdString() + "')");
    modulo = Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    modulo->Show();
    ASSERT_TRUE(testes::clicaAba(modulo->tsMultiCte));
    modulo->cxDataInicialMultiCTE->TypeText(QStringLiteral("01/12/2026"));
    modulo->cxDataFinalMultiCTE->TypeText(QStringLiteral("31/12/2026"));
    modulo->btnLocaliza->Press();
    ASSERT_TRUE(testes::clicaLinhaMostrando(modulo->grd_MultiCTE, QStringLiteral("CTE_NUMERO"), 5332));
    const size_t mostrados = script.shown.size();
    EXPECT_TRUE(modulo->btnImportarMultiCTE->Press());
    EXPECT_EQ(script.shown.size(), mostrados) << script.shown.back().text.toStdString();
    EXPECT_EQ(valorSql("SELECT COALESCE(cte_log_erros, '') FROM velmo_ven.item_multicte WHERE id_item_multicte = 5332"), "");

    const std::string n = daNota(5332);
    EXPECT_EQ(valorSql("SELECT concat_ws('|', especie, situacao, nota_entrada, id_categoria_nota_entrada, valor_servico, valor_total, "
                       "codigo_fornecedor) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + n),
              "CTe|F|5332|5150|850.00|850.00|9471");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', codigo_material, valor_total), ' ') FROM velmo_mat.item_entrada "
                       "WHERE sequencial_nota_entrada = " + n),
              "4871|850.00");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', numero_titulo, valor, to_char(data_vencimento, 'YYYY-MM-DD'), "
                       "COALESCE(situacao_aprovacao, '-')), ' ' ORDER BY data_vencimento) FROM velmo_fin.titulo_pagar "
                       "WHERE sequencial_nota_entrada = " + n),
              "5332-1|255.00|2027-01-14|A 5332-2|255.00|2027-02-13|- 5332-3|340.00|2027-03-15|-");
    EXPECT_EQ(linhas(5332), "4871:5340:9911:850.00");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', tipo, nota_saida_relacionada, chave_acesso), ' ') FROM velmo_mat.nota_entrada_documentos "
                       "WHERE sequencial_nota_entrada = " + n),
              std::string("S|5150|") + kSaida);
    EXPECT_EQ(valorSql("SELECT arquivo_xml LIKE '%<cteProc%' FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + n), "t");
    EXPECT_EQ(valorSql(parametro), "FRETE|4871|KG");
}

// The same CT-e whose freight entry names an account the company's chart does not hold, or a
// cost object nobody registered: the freight entry hears why, nothing is shown and no table gains
// or loses a row.
TEST_F(ImportacaoCompletaCTeV3, AnUnknownAccountOrCostObjectOfTheFreightEntryWritesNothingAndShowsNothing) {
    adminSql("INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
             "unidade_medida) VALUES (5150, 'FRETE', 4871, 'KG')");
    const struct Caso {
        const char* nome;
        int conta, objeto;
        std::string erro;
    } casos[] = {
        {"an account not in the chart", 5339, 9911, "Erro ao importar nota 5333 - Conta Contábil não existe!"},
        {"a cost object not registered", 5340, 5339, "Erro ao importar nota 5333 - Objeto de Custo não existe!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        velmo::telas::ImportaXmlCTe pedido;
        pedido.codigoEmpresa = 1;
        pedido.ufEmpresa = QString::fromStdString(valorSql("SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1"));
        pedido.chaveAcesso = chaveCTe(5333);
        pedido.especie = QStringLiteral("CTE");
        pedido.xml = QString::fromUtf8(cteXml(5333));
        pedido.dataEmissao = QDate(2026, 12, 15);
        pedido.dataEntrada = QDate(2026, 12, 15);
        pedido.categoriaEntrada = 5150;
        pedido.conta = c.conta;
        pedido.objetoCusto = c.objeto;
        pedido.descricaoConta = QStringLiteral("FRETES DE ENTREGA");
        pedido.descricaoObjetoCusto = QStringLiteral("Frota");
        const std::string antes = todasAsLinhas();
        std::vector<QString> notificados;
        QString erro;
        try {
            velmo::ImportaCTeSemUsuario(nullptr, QStringLiteral("4.00"), pedido,
                                        [&notificados](QObject*, const std::exception& e) { notificados.push_back(ExceptionMessage(e)); });
        } catch (const std::exception& e) {
            erro = ExceptionMessage(e);
        }
        EXPECT_EQ(erro.toStdString(), c.erro);
        EXPECT_TRUE(notificados.empty());
        EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(todasAsLinhas(), antes);
    }
}

// The freight entry's run of CT-e, the hidden note list kept from one to the next: each note is
// stored and closed as one entered alone (header, item, instalments, cost line, related note,
// taxes), a CT-e refused in the middle of the run (its key stored already) changes nothing of the
// next, and once the run ends no screen is left behind.
TEST_F(ImportacaoCompletaCTeV3, ARunOfCTeStoresEachNoteAsOneEnteredAloneAndLeavesNoScreen) {
    adminSql("INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
             "unidade_medida) VALUES (5150, 'FRETE', 4871, 'KG')");
    const QString uf = QString::fromStdString(valorSql("SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1"));
    auto entra = [&](int numero) {
        velmo::telas::ImportaXmlCTe pedido;
        pedido.codigoEmpresa = 1;
        pedido.ufEmpresa = uf;
        pedido.chaveAcesso = chaveCTe(numero);
        pedido.especie = QStringLiteral("CTE");
        pedido.xml = QString::fromUtf8(cteXml(numero));
        pedido.dataEmissao = QDate(2026, 12, 15);
        pedido.dataEntrada = QDate(2026, 12, 16);
        pedido.categoriaEntrada = 5150;
        pedido.conta = 5340;
        pedido.objetoCusto = 9911;
        pedido.descricaoConta = QStringLiteral("FRETES DE ENTREGA");
        pedido.descricaoObjetoCusto = QStringLiteral("Frota");
        QString erro;
        try {
            velmo::ImportaCTeSemUsuario(nullptr, QStringLiteral("4.00"), pedido,
                                        [&erro](QObject*, const std::exception& e) { erro = ExceptionMessage(e); });
        } catch (const std::exception& e) {
            erro = ExceptionMessage(e);
        }
        return erro.toStdString();
    };
    // What a note holds, its own number left out.
    auto nota = [&](int numero) {
        const std::string n = daNota(numero);
        return valorSql("SELECT concat_ws('|', especie, situacao, id_categoria_nota_entrada, valor_servico, valor_total, codigo_fornecedor, "
                        "to_char(data_entrada, 'YYYY-MM-DD')) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + n) + " / " +
               valorSql("SELECT string_agg(concat_ws('|', codigo_material, quantidade, valor_total), ' ') FROM velmo_mat.item_entrada "
                        "WHERE sequencial_nota_entrada = " + n) + " / " +
               valorSql("SELECT string_agg(concat_ws('|', parcela, valor, to_char(data_vencimento, 'YYYY-MM-DD'), "
                        "COALESCE(situacao_aprovacao, '-')), ' ' ORDER BY data_vencimento) FROM velmo_fin.titulo_pagar "
                        "WHERE sequencial_nota_entrada = " + n) + " / " + linhas(numero) + " / " +
               valorSql("SELECT string_agg(concat_ws('|', tipo, nota_saida_relacionada, chave_acesso), ' ') FROM velmo_mat.nota_entrada_documentos "
                        "WHERE sequencial_nota_entrada = " + n) + " / " +
               valorSql("SELECT COALESCE(string_agg(concat_ws('|', tipo_imposto, tipo_tributacao, base_calculo, aliquota, imposto_creditado), ' ' "
                        "ORDER BY tipo_imposto, id_tributacao_entrada), '') FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = " + n);
    };
    ASSERT_EQ(entra(5341), "");
    const std::string sozinha = nota(5341);
    EXPECT_EQ(sozinha.substr(0, sozinha.find(" / ")), "CTe|F|5150|850.00|850.00|9471|2026-12-16");
    const int janelas = int(QApplication::topLevelWidgets().size());
    {
        velmo::LoteImportacaoXML lote;
        for (int numero : {5342, 5343}) EXPECT_EQ(entra(numero), "") << numero;
        EXPECT_NE(entra(5343), "");
        EXPECT_EQ(entra(5344), "");
    }
    for (int numero : {5342, 5343, 5344}) EXPECT_EQ(nota(numero), sozinha) << numero;
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chaveCTe(5343).toStdString() + "'"), "1");
    EXPECT_EQ(purchase::F_Nota_Entrada_Novo.get(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), janelas);
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    EXPECT_FALSE(db().inTransaction());
}

// The demo's company 2, whose clerk has the demo document server: its supplier NF-e 5330 opened
// by the screen's name, "&DANFE" brings the one-page PDF of that key from the server, with the
// login the demo's parameters hold and the main job's server takes.
class DanfeDemoV3 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_danfe_demo_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        db().exec("CALL velmo.pkg_velmo__set_empresa(2)");
        danfe = std::make_unique<purchasetest::ServidorDanfe>([this](const std::string& s) { adminSql(s); }, 2,
                                                              fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    }
    void TearDown() override {
        danfe.reset();
        BibliotecaClonada::TearDown();
    }
    std::unique_ptr<purchasetest::ServidorDanfe> danfe;
};

TEST_F(DanfeDemoV3, CompanyTwosClerkOpensTheSuppliersDanfeFromTheDemoServer) {
    const QString chave = QStringLiteral("41261211222333000181550010000053301000053306");
    script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), chave);
    script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
        auto& t = static_cast<TelaV3&>(f);
        EXPECT_EQ(t.NumeroNota, QStringLiteral("5330"));
        const size_t mostrados = script.shown.size();
        EXPECT_TRUE(t.btnPreview->Press());
        EXPECT_EQ(script.shown.size(), mostrados) << script.shown.back().text.toStdString();
        t.B_Sair->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
    EXPECT_TRUE(script.Done());
    danfe->confereAberto(chave);
}

}  // namespace
