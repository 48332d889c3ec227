// The documents screen of the ticked CT-e on a clone of the demo (trip 9381 of company 3, CT-e
// 93811 and 93812): which entries it offers, the run's refusals, selection key 17 per template
// entry, and the panel's own prints.
#include <gtest/gtest.h>

#include <algorithm>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/print/ReportViewer.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::TF_eDocImpressaoDocumentos;

namespace {

const QString kSemSoftware = QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!") + u'\n' +
                             QStringLiteral("Verifique a instalação do Microsoft Office ou OpenOffice");

class DocumentosCTe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // No office suite on this station.
        qputenv("VELMO_SOFFICE", "/nonexistent/soffice");
        adminSql("INSERT INTO velmo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (2111001, 2111001);"
                 "INSERT INTO velmo.modelo_documento (id_modelo_documento, descricao, tipo, modelo, nome_arquivo, id_grupo_documento_pasta) "
                 "  VALUES (2111001, 'CONTRATO', 'D', 'x', 'contrato.odt', 2111001), (2111002, 'DECLARACAO', 'D', 'x', 'declaracao.odt', 2111001);"
                 "INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (2111001, 'AGREGADO', '55.666.777/0001-88');"
                 "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) "
                 "  VALUES (2111001, 'AGREGADO', '55.666.777/0001-88', 2111001);"
                 "UPDATE velmo_fis.cte SET situacao = 'A', forma_emissao = 1, tipo_cte = 0, codigo_empresa = 3 WHERE id_cte IN (93811, 93812);"
                 "UPDATE velmo_ven.parametros SET id_modelo_documento_contrato = 2111001 WHERE codigo_empresa = 3;"
                 "UPDATE velmo_fis.cte_viagem SET subcontratacao = 1 WHERE id_cte_viagem = 9381;"
                 "DELETE FROM velmo_fis.cte_carta_frete WHERE id_cte IN (93811, 93812);"
                 "INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade) "
                 "  VALUES (2111001, 93811, 2111001), (2111002, 93812, 2111001)");
        // The user of the panel's connection reaches the templates' folder.
        db().exec("INSERT INTO velmo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (2111001, upper(trim(session_user)))");
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, QList<long long>{93811, 93812});
        velmo::LimpaClausulaIn(17);
    }
    void TearDown() override {
        qunsetenv("VELMO_SOFFICE");
        BibliotecaClonada::TearDown();
    }
    // The screen shown modally: `espera` queues its dialogs, `drive` works it.
    void abre(const std::function<void()>& espera, const std::function<void(TF_eDocImpressaoDocumentos&)>& drive) {
        script.ExpectModal("F_eDocImpressaoDocumentos", [&](Form& f) {
            espera();
            drive(static_cast<TF_eDocImpressaoDocumentos&>(f));
            f.Close();
        });
        auto* tela = Form::Create<TF_eDocImpressaoDocumentos>(nullptr, [this](bool v) { cartas << v; }, [this](bool v) { abastecimentos << v; });
        tela->ShowModal();
        tela->Free();
        EXPECT_TRUE(script.Done());
    }
    QStringList entradas(TF_eDocImpressaoDocumentos& t) {
        QStringList r;
        auto& q = *t.ppQ_Reports;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("TIPO")).AsString() + u' ' + q.FieldByName(QStringLiteral("ID_CTE")).AsString() + u' ' +
                     q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
        return r;
    }
    QString chave17() {
        return db().scalar("SELECT string_agg(CAST(CAST(numero AS bigint) AS text), ',') FROM velmo.clausula_in WHERE chave = 17").toString();
    }
    QList<bool> cartas, abastecimentos;
};

}  // namespace

// Two subcontracted CT-e with letters: a contract each, under its own file name, key 17 holding
// the entry's CT-e while it is filled; the letter previewed after the templates.
TEST_F(DocumentosCTe, TwoContractsFillOneEntryEachThenTheLetter) {
    abre(
        [this] {
            script.Expect("MessageBox", kSemSoftware, int(IDOK));
            script.Expect("MessageBox", kSemSoftware, int(IDOK));
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        },
        [this](TF_eDocImpressaoDocumentos& t) {
            EXPECT_EQ(entradas(t), (QStringList{QStringLiteral("CA 93811 "), QStringLiteral("CO 93811 contrato.odt-93811"),
                                                QStringLiteral("CA 93812 "), QStringLiteral("CO 93812 contrato.odt-93812")}));
            EXPECT_TRUE(t.chkContrato->isEnabled() && t.chkContrato->Checked());
            EXPECT_TRUE(t.chkCartaFrete->isEnabled() && t.chkCartaFrete->Checked());
            EXPECT_FALSE(t.chkDeclaracao->isEnabled() || t.chkAbastecimento->isEnabled());
            t.B_Visualiza->Press();
            EXPECT_EQ(t.Contador(), 2);
        });
    EXPECT_EQ(chave17(), QStringLiteral("93812"));
    EXPECT_EQ(cartas, QList<bool>{true});
}

// The run's refusals and which prints follow the boxes.
TEST_F(DocumentosCTe, TheBoxesAndTheStateOfTheCTeDecideTheRun) {
    adminSql("INSERT INTO velmo_fis.cte_viagem_abastecimento (codigo_ordem_abastecimento, id_cte_viagem, quantidade) VALUES (2111001, 9381, 100)");
    // Letter and supply only: no template entry, no key 17 row.
    abre([this] { script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK)); },
         [](TF_eDocImpressaoDocumentos& t) {
             EXPECT_TRUE(t.chkAbastecimento->isEnabled() && t.chkAbastecimento->Checked());
             t.chkContrato->SetChecked(false);
             t.B_Imprime->Press();
         });
    EXPECT_TRUE(chave17().isEmpty());
    EXPECT_EQ(cartas, QList<bool>{false});
    EXPECT_EQ(abastecimentos, QList<bool>{false});

    // A CT-e of normal emission not authorised blocks even a letter-only run; in FS-DA it passes.
    const QString numero = db().scalar("SELECT numero_documento FROM velmo_fis.cte WHERE id_cte = 93812").toString();
    adminSql("UPDATE velmo_fis.cte SET situacao = 'D' WHERE id_cte = 93812");
    abre(
        [&, this] {
            script.Expect("MessageDlg", QStringLiteral("O CT-e ") + numero + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                          int(mrOk));
        },
        [](TF_eDocImpressaoDocumentos& t) {
            for (CheckBox* c : {t.chkContrato, t.chkAbastecimento}) c->SetChecked(false);
            t.B_Imprime->Press();
        });
    EXPECT_EQ(cartas.size(), 1);
    adminSql("UPDATE velmo_fis.cte SET forma_emissao = 5 WHERE id_cte = 93812");
    abre([this] { script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK)); },
         [](TF_eDocImpressaoDocumentos& t) {
             for (CheckBox* c : {t.chkContrato, t.chkAbastecimento}) c->SetChecked(false);
             t.B_Visualiza->Press();
         });
    EXPECT_EQ(cartas, (QList<bool>{false, true}));

    // No entry: every box disabled and the run refused.
    velmo::LimpaClausulaIn(16);
    abre([this] { script.Expect("MessageDlg", QStringLiteral("É Necessário Informar um Tipo de Documento!"), int(mrOk)); },
         [](TF_eDocImpressaoDocumentos& t) {
             for (CheckBox* c : {t.chkContrato, t.chkDeclaracao, t.chkCartaFrete, t.chkAbastecimento}) EXPECT_FALSE(c->isEnabled() || c->Checked());
             t.B_Imprime->Press();
         });
}

// The demo's subcontracted trip: its contractor is a registered carrier, so both CT-e offer the
// company's contract, a band report, beside their payer's declaration.
TEST_F(DocumentosCTe, TheDemosSubcontractedTripOffersTheContract) {
    adminSql("UPDATE velmo_ven.parametros SET id_modelo_documento_contrato = 2110 WHERE codigo_empresa = 3");
    velmo::LimpaClausulaIn(16);
    velmo::InsereClausulaInNumeros(16, QList<long long>{152001, 152002});
    abre([] {},
         [this](TF_eDocImpressaoDocumentos& t) {
             QStringList modelos;
             for (const QString& e : entradas(t))
                 if (!e.startsWith(QLatin1String("CA")) && !e.startsWith(QLatin1String("AB"))) modelos << e;
             EXPECT_EQ(modelos, (QStringList{QStringLiteral("CO 152001 contrato_prestacao_servico-152001"),
                                             QStringLiteral("DE 152001 declaracao_transportadora.odt-152001"),
                                             QStringLiteral("CO 152002 contrato_prestacao_servico-152002"),
                                             QStringLiteral("DE 152002 declaracao_transportadora.odt-152002")}));
             EXPECT_TRUE(t.chkContrato->isEnabled() && t.chkDeclaracao->isEnabled());
         });
    // The contract is a band report: previewed for each CT-e without the office suite.
    QStringList paginas;
    abre(
        [&] {
            for (int i = 0; i < 2; ++i)
                script.ExpectModal("F_Preview", [&](Form& f) {
                    paginas << static_cast<velmo::TF_Preview&>(f).ppViewer1->relatorio()->TextosDaPagina(0).join(u'|');
                    f.Close();
                });
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        },
        [](TF_eDocImpressaoDocumentos& t) {
            for (CheckBox* c : {t.chkDeclaracao, t.chkCartaFrete, t.chkAbastecimento}) c->SetChecked(false);
            t.B_Visualiza->Press();
        });
    const QString numeros = db().scalar("SELECT string_agg(numero_documento || '/' || serie, ',' ORDER BY id_cte) FROM velmo_fis.cte "
                                        "WHERE id_cte IN (152001, 152002)").toString();
    QStringList esperadas;
    for (const QString& n : numeros.split(u','))
        esperadas << QStringLiteral("Contrato de Prestação de Serviço de Transporte|CT-e %1 Série %2").arg(n.section(u'/', 0, 0), n.section(u'/', 1));
    EXPECT_EQ(paginas, esperadas);
}

// A band-report contract: each entry's preview shows its own CT-e (the master reads key 17) and
// the detail following it; the template's SQL only reads; a template whose layout cannot be read
// says so and the run goes on.
TEST_F(DocumentosCTe, ABandReportContractPreviewsEachCTeFromItsQueries) {
    adminSql("UPDATE velmo.modelo_documento SET tipo = 'R', nome_arquivo = NULL, modelo = convert_to('"
             R"({"bandas":[{"tipo":"Titulo","altura":20,"elementos":[{"tipo":"Rotulo","texto":"Contrato de Subcontratação","width":300}]},)"
             R"({"tipo":"Detalhe","altura":20,"elementos":[{"tipo":"Campo","texto":"CT-e ","campo":"NUMERO_DOCUMENTO","width":300}],)"
             R"("subRelatorios":[{"nome":"FRETE","bandas":[{"tipo":"Detalhe","altura":20,)"
             R"("elementos":[{"tipo":"Campo","campo":"FRETE","width":300}]}]}]}]})"
             "', 'UTF8') WHERE id_modelo_documento = 2111001;"
             "INSERT INTO velmo.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql, id_query_master) VALUES "
             "(2111001, 2111001, 'CTE', 'SELECT id_cte, numero_documento FROM velmo_fis.cte WHERE id_cte IN "
             "  (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 17)', NULL),"
             "(2111002, 2111001, 'FRETE', 'SELECT ''Frete '' || id_cte AS frete FROM velmo_fis.cte WHERE id_cte = :ID_CTE', 2111001)");
    const QString n1 = db().scalar("SELECT numero_documento FROM velmo_fis.cte WHERE id_cte = 93811").toString();
    const QString n2 = db().scalar("SELECT numero_documento FROM velmo_fis.cte WHERE id_cte = 93812").toString();
    ASSERT_NE(n1, n2);
    QList<QStringList> paginas;
    auto previa = [&] {
        script.ExpectModal("F_Preview", [&](Form& f) {
            paginas << static_cast<velmo::TF_Preview&>(f).ppViewer1->relatorio()->TextosDaPagina(0);
            f.Close();
        });
    };
    abre(
        [&] {
            previa();
            previa();
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        },
        [](TF_eDocImpressaoDocumentos& t) {
            t.chkCartaFrete->SetChecked(false);
            t.B_Visualiza->Press();
        });
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0], (QStringList{QStringLiteral("Contrato de Subcontratação"), QStringLiteral("CT-e ") + n1, QStringLiteral("Frete 93811")}));
    EXPECT_EQ(paginas[1], (QStringList{QStringLiteral("Contrato de Subcontratação"), QStringLiteral("CT-e ") + n2, QStringLiteral("Frete 93812")}));
    EXPECT_TRUE(cartas.isEmpty());

    // A detail that writes is refused each time the report moves its master: the page goes
    // without it and nothing is deleted.
    adminSql("UPDATE velmo.modelo_documento_query SET comando_sql = 'DELETE FROM velmo_fis.cte_carta_frete WHERE id_cte = :ID_CTE "
             "RETURNING ''apagada'' AS frete' WHERE id_modelo_documento_query = 2111002");
    paginas.clear();
    abre(
        [&] {
            previa();
            previa();
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        },
        [](TF_eDocImpressaoDocumentos& t) {
            t.chkCartaFrete->SetChecked(false);
            t.B_Visualiza->Press();
        });
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[1], (QStringList{QStringLiteral("Contrato de Subcontratação"), QStringLiteral("CT-e ") + n2}));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fis.cte_carta_frete WHERE id_cte IN (93811, 93812)").toInt(), 2);

    adminSql("UPDATE velmo.modelo_documento SET modelo = convert_to('não é um relatório', 'UTF8') WHERE id_modelo_documento = 2111001");
    abre(
        [this] {
            for (int i = 0; i < 2; ++i) script.Expect("MessageBox", QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), int(IDOK));
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        },
        [](TF_eDocImpressaoDocumentos& t) { t.B_Visualiza->Press(); });
    const auto problema = std::find_if(script.shown.begin(), script.shown.end(),
                                       [](const auto& d) { return d.text.startsWith(QLatin1String("Problemas ao buscar")); });
    ASSERT_NE(problema, script.shown.end());
    EXPECT_EQ(problema->caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(problema->icon, QStringLiteral("error"));
    EXPECT_EQ(cartas, QList<bool>{true});
}
