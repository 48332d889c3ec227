// The observation editors: the body observation of the notes selected on the invoiced-notes
// screen, and the observation of the documents an e-document panel has selected (a small panel
// of the test's own over the demo's NF-e). Both commit, so each test has a clone.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>

#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/IImplementsEdoc.h"
#include "fixtures/Parametros.h"
#include "frame/U_VELMO.h"
#include "invoicing/NotasDaCargaFaturada.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Observacao_Nota.h"
#include "invoicing/U_eDocObservacao.h"
#include "platform/db/Database.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

using namespace platform::ui;
using invoicing::F_Nota_Faturada;

namespace {

// A generated and a printed note of the billed load, neither with a body observation.
const char kObsFixture[] =
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,"
    " codigo_cliente, especie, serie, situacao, origem, valor_total)"
    " SELECT v.n, v.n, 1, p.sequencial_pedido, 9, p.codigo_cliente, 'NF', '1', v.s, 'A', 10"
    "  FROM (VALUES (98561, 'G'), (98562, 'I')) v (n, s),"
    "  (SELECT * FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 ORDER BY nota_saida LIMIT 1) p;"
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (9856, upper(session_user), 'Faturista');";

// The notes are inserted before the screen is shown, so its list can hold them when a test picks
// rows. A test that adds a note later has to have the list read again.
class ObservacaoNota : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        executaSql(kObsFixture);
        invoicing::RegistraNotaFaturada();
        notasteste::MostraNotasDaCargaFaturada();
    }
    // The rows of these notes picked in the grid, the first of them current.
    void seleciona(const std::vector<long long>& notas) { notasteste::SelecionaNotas(notas); }
    // A null comes back as `<nulo>`, which keeps a note never written apart from one whose
    // observation was saved as an empty string.
    std::string obs(long long nota) {
        return valorSql("SELECT coalesce(observacoes_corpo, '<nulo>') FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " +
                        std::to_string(nota));
    }
};

// The test's panel: the NF-e and CT-e under key 1 of the selection table, and its observation row.
class ObsPainel : public edoc::IImplementsEdoc {
public:
    // `ds` is handed the address of `obs`, which works because `obs` is declared before `ds` and
    // so is built first and destroyed after it.
    ObsPainel() : obs(nullptr), ds(nullptr, QStringLiteral("DS_Observacoes"), &obs) {
        // The queries get their text here but are not opened, so the selection table is read when
        // the documents are asked for. The order by key decides which document comes second, on
        // which the failing-write case relies.
        nfe.SetSql(QStringLiteral("SELECT nf.id_nota_fiscal, nf.situacao, nf.numero_documento FROM velmo_nfe.nota_fiscal nf"
                                  " WHERE nf.id_nota_fiscal IN (SELECT numero FROM velmo.clausula_in WHERE chave = 1) ORDER BY 1"));
        cte.SetSql(QStringLiteral("SELECT c.id_cte FROM velmo_fis.cte c"
                                  " WHERE c.id_cte IN (SELECT numero FROM velmo.clausula_in WHERE chave = 1) ORDER BY 1"));
        obs.AddFieldDef(QStringLiteral("OBSERVACOES"), platform::db::FieldType::Memo);
        obs.AddFieldDef(QStringLiteral("TIPO"), platform::db::FieldType::String, 2);
        obs.Open();
        obs.Append();
        obs.FieldByName(QStringLiteral("OBSERVACOES")).SetValue(QStringLiteral("Texto anterior"));
        obs.Post();
    }
    void parametroControleDataFaturamento(int, const QString&, int) override {}
    void gerenciarRomaneio() override {}
    void gerenciarMDFe() override {}
    platform::db::Query* selecionarNFe() override { return reabre(nfe); }
    platform::db::Query* selecionarCTe() override { return reabre(cte); }
    // Closing before opening makes every call run the SQL again, so a selection changed between
    // two calls is seen. The pointer is to the panel's own query: the caller must not free it, nor
    // use it once the panel is gone.
    static platform::db::Query* reabre(platform::db::Query& q) {
        q.Close();
        q.Open();
        return &q;
    }
    platform::db::Query nfe, cte;
    platform::db::MemTable obs;
    DataSource ds;
};

}  // namespace

TEST_F(ObservacaoNota, AppendsToOrReplacesTheObservationOfGeneratedNotesOnly) {
    // The cases run in order on one database, and the second depends on the first: the memo it
    // expects on opening is the text the first one saved.
    const struct {
        const char* nome;
        std::vector<long long> notas;
        bool acrescenta;
        const char* texto;
        const char* memoAoAbrir;
        const char* gerada;  // the generated note's observation afterwards
    } casos[] = {
        {"append to an empty observation", {98561, 98562}, true, "Entregar pela manhã", "", " Entregar pela manhã"},
        {"replace", {98561}, false, "Novo texto", " Entregar pela manhã", "Novo texto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona(c.notas);
        script.ExpectModal("F_AtualizaObservacaoNota", [&c](Form& f) {
            auto& d = static_cast<invoicing::TF_AtualizaObservacaoNota&>(f);
            EXPECT_EQ(d.Memo1->Text(), QString::fromUtf8(c.memoAoAbrir));
            EXPECT_TRUE(d.AdrockRadioButton1->isChecked());
            (c.acrescenta ? d.AdrockRadioButton2 : d.AdrockRadioButton1)->setChecked(true);
            d.Memo1->SetText(QString::fromUtf8(c.texto));
            d.B_OK->Click();
        });
        F_Nota_Faturada->SpeedButton2Click(nullptr);
        // Appending to a null observation still puts the separating space in front, hence `
        // Entregar pela manhã`, while replacing stores the typed text alone.
        EXPECT_EQ(obs(98561), c.gerada);
        // The printed note was picked together with the generated one in the first case and must
        // still be null, because its `I` status keeps it out of the change. In the second case it
        // isn't picked.
        EXPECT_EQ(obs(98562), "<nulo>");
    }
}

TEST_F(ObservacaoNota, TheDocumentEditorWritesEverySelectedDocumentOrNone) {
    // Takes the two lowest document keys of load 9 in ascending order, so `id[1]` is the second
    // document in the panel's query too. The fixture's own notes are given no document key and are
    // filtered out.
    const std::string ids = valorSql("SELECT string_agg(CAST(id_nota_fiscal AS text), ',' ORDER BY id_nota_fiscal) FROM"
                                     " (SELECT id_nota_fiscal FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"
                                     " AND id_nota_fiscal IS NOT NULL ORDER BY id_nota_fiscal LIMIT 2) x");
    const QStringList id = QString::fromStdString(ids).split(',');
    ASSERT_EQ(id.size(), 2);
    const auto textos = [&] {
        // `string_agg` skips nulls, so without the `coalesce` a document with no observation would
        // vanish from the list and the other's text would take its place.
        return valorSql("SELECT string_agg(coalesce(observacoes_corpo, '<nulo>'), '|' ORDER BY id_nota_fiscal)"
                        " FROM velmo_mat.nota_saida WHERE id_nota_fiscal IN (" + ids + ")");
    };
    // The second document's write fails.
    adminSql("CREATE FUNCTION velmo_mat.t_obs_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             " IF NEW.observacoes_corpo = 'Falha' AND NEW.id_nota_fiscal = " + id[1].toStdString() +
             " THEN RAISE EXCEPTION 'falha simulada'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER t_obs_falha BEFORE UPDATE ON velmo_mat.nota_saida FOR EACH ROW EXECUTE FUNCTION velmo_mat.t_obs_falha()");
    const char kPergunta[] = "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\n"
                             "Cofirma a operação?";
    // Each case starts from what the one before it left. The third leaves `Dois|Dois`, and the
    // fourth expects the same again: the first document has been given `Falha`, the trigger raises
    // on the second, and the rollback restores both.
    const struct {
        const char* nome;
        int documentos;
        const char* texto;
        int resposta;      // to the question; 0: none asked
        bool erro;
        const char* depois;  // "antes": as before
    } casos[] = {
        {"one document, no question", 1, "Um", 0, false, nullptr},
        {"two, No", 2, "Dois", int(mrNo), false, "antes"},
        {"two, Yes", 2, "Dois", int(mrYes), false, "Dois|Dois"},
        {"a failing write undoes both", 2, "Falha", int(mrYes), true, "Dois|Dois"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Key 1 still holds the documents of the previous case, so it is emptied before this
        // case's are put in. With `documentos` 1 just `id[0]` is selected, with 2 both are.
        velmo::LimpaClausulaIn(1);
        for (int i = 0; i < c.documentos; ++i) velmo::InsereClausulaIn(1, id[i].toLongLong());
        const std::string anterior = textos();
        // The form is given pointers to the panel and its data source, so the panel is declared
        // first and the form is freed before the loop body ends.
        ObsPainel painel;
        auto* t = Form::Create<invoicing::TF_eDocObservacao>(nullptr);
        t->prc_set_situacaoDocumento(QStringLiteral("A"));
        t->prc_set_tipoObservacao(QStringLiteral("ns"));
        t->prc_set_database(&db());
        t->prc_set_dsObservacoes(&painel.ds);
        t->prc_set_telaEdoc(&painel);
        script.ExpectModal("F_eDocObservacao", [&c](Form& f) {
            auto& e = static_cast<invoicing::TF_eDocObservacao&>(f);
            EXPECT_FALSE(e.DBMemo1->isReadOnly());
            EXPECT_EQ(e.DBMemo1->Text(), QStringLiteral("Texto anterior"));
            EXPECT_FALSE(e.B_Novo->isVisibleTo(&e));
            e.DBMemo1->SetText(QString::fromUtf8(c.texto));
            e.B_Grava->Click();
        });
        // A 0 answer means no question is scripted, so a single document has to be saved without
        // asking. In the failing case the question comes first and the error message after the
        // Yes.
        if (c.resposta) script.Expect("MessageBox", QString::fromUtf8(kPergunta), c.resposta);
        if (c.erro) script.Expect("MessageDlg", QStringLiteral("Problemas ao gravar Observações!\nfalha simulada"), int(mrOk));
        t->ShowModal();
        t->Free();
        if (c.resposta) {
            // The question is the last message shown unless the error followed it: with the
            // failing write the list ends in question, error, so the question sits at size minus
            // 2.
            const auto& pergunta = script.shown[script.shown.size() - (c.erro ? 2 : 1)];
            EXPECT_EQ(pergunta.caption, QStringLiteral("Atenção"));
            EXPECT_EQ(pergunta.icon, QStringLiteral("warning"));
            EXPECT_EQ(pergunta.buttons, QStringList({"Yes", "No"}));
        }
        const std::string depois = textos();
        if (!c.depois) EXPECT_EQ(depois.substr(0, depois.find('|')), c.texto);
        else EXPECT_EQ(depois, std::string(c.depois) == "antes" ? anterior : std::string(c.depois));
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_F(ObservacaoNota, ACancelledDocumentOpensReadOnly) {
    ObsPainel painel;
    auto* t = Form::Create<invoicing::TF_eDocObservacao>(nullptr);
    // Status `C` makes the memo read-only. Nothing is put in the selection table, because the form
    // is left through `B_Sair` without saving.
    t->prc_set_situacaoDocumento(QStringLiteral("C"));
    t->prc_set_tipoObservacao(QStringLiteral("ct"));
    t->prc_set_database(&db());
    t->prc_set_dsObservacoes(&painel.ds);
    t->prc_set_telaEdoc(&painel);
    script.ExpectModal("F_eDocObservacao", [](Form& f) {
        auto& e = static_cast<invoicing::TF_eDocObservacao&>(f);
        EXPECT_TRUE(e.DBMemo1->isReadOnly());
        // The cursor is expected after the last character, which is position 14 for `Texto
        // anterior`.
        EXPECT_EQ(e.DBMemo1->textCursor().position(), e.DBMemo1->Text().size());
        e.B_Sair->Click();
    });
    t->ShowModal();
    t->Free();
}

TEST_F(ObservacaoNota, ForCTeTheEditorAsksInItsWordsAndWritesEachCTe) {
    executaSql("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (9857, 1);"
               "INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem) VALUES (98571, 9857), (98572, 9857);");
    velmo::LimpaClausulaIn(1);
    for (long long id : {98571LL, 98572LL}) velmo::InsereClausulaIn(1, id);
    ObsPainel painel;
    auto* t = Form::Create<invoicing::TF_eDocObservacao>(nullptr);
    t->prc_set_situacaoDocumento(QStringLiteral("A"));
    t->prc_set_tipoObservacao(QStringLiteral("ct"));
    t->prc_set_database(&db());
    t->prc_set_dsObservacoes(&painel.ds);
    t->prc_set_telaEdoc(&painel);
    script.ExpectModal("F_eDocObservacao", [](Form& f) {
        auto& e = static_cast<invoicing::TF_eDocObservacao&>(f);
        e.DBMemo1->SetText(QStringLiteral("Carga paletizada"));
        e.B_Grava->Click();
    });
    script.Expect("MessageBox",
                  QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\n"
                                 "Cofirma a operação?"),
                  int(mrYes));
    t->ShowModal();
    t->Free();
    // Had one CT-e been left unwritten, its null would be skipped and the result would be a single
    // `Carga paletizada`, so the doubled text proves both writes.
    EXPECT_EQ(valorSql("SELECT string_agg(observacoes_gerais, '|' ORDER BY id_cte) FROM velmo_fis.cte WHERE id_cte_viagem = 9857"),
              "Carga paletizada|Carga paletizada");
}

TEST_F(ObservacaoNota, ASelectionIsChangedWholeOrNotAtAll) {
    // Note 98561 gets a known text to lose, and 98563 is copied from it with status `G`, so both
    // qualify for the change. The copy doesn't take the observation along, which leaves it null.
    executaSql("UPDATE velmo_mat.nota_saida SET observacoes_corpo = 'Antes' WHERE sequencial_nota_saida = 98561;"
               "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
               " sequencial_romaneio, codigo_cliente, especie, serie, situacao, origem, valor_total)"
               " SELECT 98563, 98563, codigo_empresa, sequencial_pedido, 9, codigo_cliente, 'NF', '1', 'G', 'A', 10"
               " FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 98561");
    // The trigger raises for 98563 with the text `Falha` and for nothing else, so the first note's
    // update can succeed and has to be undone, and the size case is not affected.
    adminSql("CREATE FUNCTION velmo_mat.t_obs_nota_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             " IF NEW.sequencial_nota_saida = 98563 AND NEW.observacoes_corpo = 'Falha' THEN RAISE EXCEPTION 'falha simulada'; END IF;"
             " RETURN NEW; END $$;"
             "CREATE TRIGGER t_obs_nota_falha BEFORE UPDATE ON velmo_mat.nota_saida FOR EACH ROW"
             " EXECUTE FUNCTION velmo_mat.t_obs_nota_falha()");
    // SetUp showed the list before 98563 existed, so it is read again here; otherwise the pick
    // below wouldn't find that row.
    F_Nota_Faturada->Ativa_Query(demo::RomaneioFaturado);
    // In the size case `Antes` has 5 characters, and with 3998 more it reaches 4003 even without
    // the separator, past 4000. The empty 98563 would end at 3999 with its leading space and fit,
    // so the message names 98561.
    const struct {
        const char* nome;
        bool acrescenta;
        QString texto;
        const char* mensagem;  // null: the write itself fails
    } casos[] = {
        {"the second note's write fails", false, QStringLiteral("Falha"), nullptr},
        {"an observation past the column's size", true, QString(3998, QLatin1Char('a')),
         "A observação da nota 98561 ficaria com mais de 4000 caracteres. Nenhuma nota foi alterada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona({98561, 98563});
        script.ExpectModal("F_AtualizaObservacaoNota", [&c](Form& f) {
            auto& d = static_cast<invoicing::TF_AtualizaObservacaoNota&>(f);
            (c.acrescenta ? d.AdrockRadioButton2 : d.AdrockRadioButton1)->setChecked(true);
            d.Memo1->SetText(c.texto);
            if (c.mensagem) {
                // After its message the size check ends in an abort, and the failing write in a
                // database error. Either way the dialog stays open, so the handler must cancel it
                // for the modal call to return.
                EXPECT_THROW(d.B_OK->Click(), rtl::EAbort);
                d.B_Cancela->Click();
            } else {
                EXPECT_THROW(d.B_OK->Click(), platform::db::DbError);
                d.B_Cancela->Click();
            }
        });
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        F_Nota_Faturada->SpeedButton2Click(nullptr);
        EXPECT_EQ(obs(98561), "Antes");
        EXPECT_EQ(obs(98563), "<nulo>");
    }
}
