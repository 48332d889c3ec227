// "Documentos Relacionados" of a purchase note as a clerk works it: the demo's freight note 3430
// (three outgoing notes of load 3430, one from its transshipped child load) and asset note 3431
// (a purchase note and an outgoing note) opened from the header module; references added through
// the referenced-document dialog (scripted: the page it shows and what the clerk types in it),
// changed and deleted; what the list shows and what the database then holds, and that every
// refusal writes nothing.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/FakeDocumentoReferenciado.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using fakes::FakeDocumentoReferenciado;
using purchase::TF_Nota_Entrada_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// Both are values of sequencial_nota_entrada, not printed note numbers. 3430 also serves below as
// the key of a load, an outgoing note, a category, a rancher, a rural property and a CT-e, so read
// it by the column it stands in.
constexpr long long kNotaFreteDocs = 3430, kNotaAtivoDocs = 3431;
// The name script.ExpectModal waits for; it has to match the dialog opened by the add button.
const char kDialogoDocs[] = "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo";

// Runs the tab's scripted scenarios against a cloned database. Tests insert rows with the same
// keys (3441 and 3442 of nota_entrada_documentos appear in more than one), so they count on what
// iniciaClone sets up in SetUp, which gtest runs before every test. Setup goes through adminSql,
// clerk actions through detalhe and adiciona, and checks through referencias for the stored rows
// and lista for the displayed ones.
class DocumentosRelacionados : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_docs_rel_");
        FakeDocumentoReferenciado::Registra();
    }
    // Takes the fake dialog out before the base class tears down, because the registration is made
    // through static calls and does not end with the fixture object. It also runs after the test
    // that has already unregistered the screen itself.
    void TearDown() override {
        FakeDocumentoReferenciado::Remove();
        TelaNotaEntrada::TearDown();
    }
    // The note's "Documentos Relacionados" tab, chosen by the clerk.
    void detalhe(long long chave, const std::function<void(D&)>& passos) {
        // This overload hides the base method of the same name, so the call is qualified; without
        // that it would call itself for ever.
        TelaNotaEntrada::detalhe(chave, [&](D& d) {
            // An ASSERT inside a lambda leaves the lambda alone. If the tab can't be chosen, the
            // steps are skipped and the failure recorded, but the test goes on after detalhe
            // returns.
            ASSERT_TRUE(testes::clicaAba(d.tsDocumentosRelacionados));
            passos(d);
        });
    }
    // The clerk adds a reference on `pagina`: types `campos` into the dialog and saves; a refusal
    // shows `mensagem` and the clerk leaves the dialog without saving.
    void adiciona(D& d, const QString& pagina, const std::vector<std::pair<const char*, QVariant>>& campos,
                  const QString& mensagem = {}) {
        // A static member, so the page stays set from one call to the next. It is set before the
        // button is pressed because the dialog is opened inside that press.
        FakeDocumentoReferenciado::pagina = pagina;
        // Queued before the press below, which opens the dialog and runs this handler before it
        // returns. The handler holds its arguments by reference and relies on that.
        script.ExpectModal(kDialogoDocs, [&](Form& f) {
            auto& dialogo = static_cast<FakeDocumentoReferenciado&>(f);
            // Fields are typed in the order given, so a name that appears twice ends with its
            // later value. The producer note cases use this to override a valid base.
            for (const auto& [campo, valor] : campos) dialogo.MainTable->FieldByName(QString::fromLatin1(campo)).SetValue(valor);
            // The message is expected only once the fields are typed, just before the save that
            // should raise it. With an empty mensagem none is scripted, which is how a successful
            // save is described.
            if (!mensagem.isEmpty()) script.Expect("MessageDlg", mensagem, int(mrOk));
            dialogo.B_Grava->Press();
            fechou = dialogo.fechaAposGravar;
            // A save may close the dialog by itself, and then there is nothing left to leave.
            // Otherwise it is still open, after a refusal or a save that keeps it open, and the
            // row being edited is cancelled before the exit button is pressed.
            if (!dialogo.isVisible()) return;
            dialogo.MainTable->Cancel();
            dialogo.B_Sair->Press();
        });
        d.B_AdicionaDocumento->Press();
        // Done() fails if the dialog or the expected message never came, so a refusal that
        // silently turns into a success is caught here. The text is added to the failure to tell
        // the cases apart.
        EXPECT_TRUE(script.Done()) << mensagem.toStdString();
    }
    std::string referencias(long long nota) {
        // concat_ws skips nulls, so the parts present depend on the row: "S:3430:3430" is an
        // outgoing note and its load, "S:3435" an outgoing note with no load, "E:2701:30.00" a
        // purchase note and its apportioned value. The explicit order keeps the text stable, and a
        // note with no references gives an empty string.
        return valorSql("SELECT string_agg(concat_ws(':', tipo, nota_entrada_relacionada, nota_saida_relacionada, sequencial_romaneio, "
                        "valor_rateio), ',' ORDER BY nota_saida_relacionada, nota_entrada_relacionada) "
                        "FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = " +
                        std::to_string(nota));
    }
    // What the list shows, a row a line: by default label, document, partner, document value,
    // apportioned value and load.
    static std::string lista(D& d, std::initializer_list<const char*> colunas = {"TIPO", "NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR",
                                                                                  "VALOR_TOTAL", "VALOR_RATEIO", "SEQUENCIAL_ROMANEIO"}) {
        auto& q = *d.q_DocumentosRelacionados;
        std::string s;
        // Walks the screen's own query and leaves it at its end, so a test that then presses the
        // change or delete button must place the list on the wanted row first. DisplayText gives
        // the formatted text the clerk sees, such as "1250,00".
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList linha;
            for (const char* c : colunas) linha << q.FieldByName(QString::fromLatin1(c)).DisplayText();
            s += linha.join(u'|').toStdString() + "\n";
        }
        return s;
    }
    // Whether the dialog was set to close after the last save made through adiciona; it means
    // nothing before the first such call.
    bool fechou = false;
};

}  // namespace

TEST_F(DocumentosRelacionados, TheFreightNoteListsItsLoadsNotesAndItsKindIsLocked) {
    detalhe(kNotaFreteDocs, [&](D& d) {
        ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible());
        // The demo rows store no apportioned value, as referencias shows by its missing fourth
        // part, yet the list displays 0,00 for them.
        EXPECT_EQ(lista(d),
                  "Saída|34301|Supermercado Bom Preço Ltda|1250,00|0,00|3430\n"
                  "Saída|34302|Açougue Boi Nobre Ltda|980,40|0,00|3430\n"
                  "Saída|34303|Casa de Carnes Irmãos Ferreira Ltda|2310,75|0,00|3430\n");
        // The kind and the manual apportionment are locked because the note already has
        // references; adding more of the same kind stays possible.
        EXPECT_FALSE(d.dbcomboTipo->isEnabled());
        EXPECT_FALSE(d.checkRateioManual->isEnabled());
        EXPECT_TRUE(d.B_AdicionaDocumento->isEnabled());
    });
}

// Each refusal of a post in its own row: the message, and nothing written.
TEST_F(DocumentosRelacionados, EveryRefusedReferenceShowsItsMessageAndWritesNothing) {
    // Cancelling 2702 feeds the cancelled-note case. Freight note 3440 feeds the last
    // outgoing-note case: its species, number, series and entry date make up the "CTe-3440-1 do
    // dia 20/12/2026" of the message, and outgoing note 3434 is the one printed as 34305.
    adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 2702;"
             // Another freight note already references outgoing note 3434.
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada, "
             "codigo_fornecedor, id_categoria_nota_entrada, situacao, tipo_documentos_relacionados) "
             "VALUES (3440, 1, 3440, '1', 'CTe', '2026-12-20', 2501, 3430, 'A', 'NS');"
             "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
             "nota_saida_relacionada, sequencial_romaneio) VALUES (3440, 3440, 'S', 3434, 3432)");
    // A fingerprint of the whole reference table, in key order so that equal contents give an
    // equal hash. It catches a row inserted, changed or deleted under any note, not just the one
    // opened.
    const std::string antes = valorSql("SELECT md5(string_agg(row_to_json(d)::text, ',' ORDER BY id_nota_entrada_documentos)) "
                                       "FROM velmo_mat.nota_entrada_documentos d");
    // The clerk types the printed number, series and species, so they are read from the key. All
    // three must be filled in: concat_ws drops a null, which would shift the later parts and leave
    // index 2 out of range.
    const std::string nota2701 = valorSql("SELECT concat_ws('|', nota_entrada, serie, especie) FROM velmo_mat.nota_entrada "
                                          "WHERE sequencial_nota_entrada = 2701");
    const QStringList n2701 = QString::fromStdString(nota2701).split(u'|');
    const std::string nota2702 = valorSql("SELECT concat_ws('|', nota_entrada, serie, especie) FROM velmo_mat.nota_entrada "
                                          "WHERE sequencial_nota_entrada = 2702");
    const QStringList n2702 = QString::fromStdString(nota2702).split(u'|');
    struct Caso {
        long long nota;
        const char* pagina;
        std::vector<std::pair<const char*, QVariant>> campos;
        const char* mensagem;
    };
    // The cases lean on the demo's references. Note 3431 already holds 2701, hence "já
    // relacionado". Note 3430 already holds the notes of load 3430, so typing the load finds none
    // available, while typing 34301, one of those notes, is a duplicate.
    const Caso casos[] = {
        {kNotaAtivoDocs, "NE", {}, "Operação não permitida! Uma nota de entrada deve ser informada!"},
        {kNotaAtivoDocs, "NE", {{"NUMERO_DOCUMENTO", "3431"}, {"SERIE", "1"}, {"ESPECIE", "NF"}},
         "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"},
        {kNotaAtivoDocs, "NE", {{"NUMERO_DOCUMENTO", n2702[0]}, {"SERIE", n2702[1]}, {"ESPECIE", n2702[2]}},
         "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        {kNotaAtivoDocs, "NE", {{"NUMERO_DOCUMENTO", n2701[0]}, {"SERIE", n2701[1]}, {"ESPECIE", n2701[2]}}, "Documento já relacionado!"},
        {kNotaAtivoDocs, "NE", {{"NUMERO_DOCUMENTO", "987654"}, {"SERIE", "1"}, {"ESPECIE", "NF"}},
         "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
        {kNotaFreteDocs, "NS", {}, "Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"},
        {kNotaFreteDocs, "NS", {{"SEQUENCIAL_ROMANEIO", 3430}}, "Não existem notas disponíveis para o romaneio informado!"},
        {kNotaFreteDocs, "NS", {{"NUMERO_DOCUMENTO", "34301"}}, "Documento já relacionado!"},
        {kNotaFreteDocs, "NS", {{"NUMERO_DOCUMENTO", "34305"}},
         "Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no documento "
         "CTe-3440-1 do dia 20/12/2026!"},
        {kNotaFreteDocs, "CT", {}, "Operação não permitida! CTe não informado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The note is opened afresh for each case, so nothing typed in one reaches the next.
        detalhe(c.nota, [&](D& d) { adiciona(d, QString::fromLatin1(c.pagina), c.campos, QString::fromUtf8(c.mensagem)); });
        // Compared after each case against the same starting hash, so the trace names the first
        // case that wrote something.
        EXPECT_EQ(valorSql("SELECT md5(string_agg(row_to_json(d)::text, ',' ORDER BY id_nota_entrada_documentos)) "
                           "FROM velmo_mat.nota_entrada_documentos d"),
                  antes);
    }
}

TEST_F(DocumentosRelacionados, AnOutgoingNoteWithoutSeriesIsFoundByItsNumber) {
    // Outgoing note 3435 is the one printed as 34306. With series and species null, a search that
    // compared them with the dialog's blank fields by plain SQL equality would not match it.
    adminSql("UPDATE velmo_mat.nota_saida SET serie = NULL, especie = NULL WHERE sequencial_nota_saida = 3435");
    detalhe(kNotaFreteDocs, [&](D& d) { adiciona(d, QStringLiteral("NS"), {{"NUMERO_DOCUMENTO", "34306"}}); });
    // The new row has no load part: a note typed by its number is stored without one, unlike the
    // notes that come in through a load.
    EXPECT_EQ(referencias(kNotaFreteDocs), "S:3430:3430,S:3431:3430,S:3432:3430,S:3435");
}

// A load typed alone: one reference per free outgoing note of it and of its child loads (a
// transshipped child's under the master load), the dialog closes, no row names the load alone.
TEST_F(DocumentosRelacionados, ALoadAloneReferencesEachOfItsFreeNotesUnderTheMasterOfATransshipment) {
    // Leaves a single note of load 3430 to be added. 3432 loses its reference and becomes free;
    // 3431 is cancelled but keeps the reference it had; 3430 is still referenced.
    adminSql("DELETE FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 3430 AND nota_saida_relacionada = 3432;"
             "UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 3431");
    detalhe(kNotaFreteDocs, [&](D& d) {
        adiciona(d, QStringLiteral("NS"), {{"SEQUENCIAL_ROMANEIO", 3430}});
        EXPECT_TRUE(fechou);
        EXPECT_EQ(lista(d).find("nfe não encontrada"), std::string::npos);
        // Two references kept plus the one added; a separate row for the load itself would make
        // four.
        EXPECT_EQ(d.q_DocumentosRelacionados->RecordCount(), 3);
    });
    EXPECT_EQ(referencias(kNotaFreteDocs), "S:3430:3430,S:3431:3430,S:3432:3430");
    // Load 3432 brings in notes 3434 and 3435 under its own number, next to the three already
    // there.
    detalhe(kNotaFreteDocs, [&](D& d) { adiciona(d, QStringLiteral("NS"), {{"SEQUENCIAL_ROMANEIO", 3432}}); });
    EXPECT_EQ(referencias(kNotaFreteDocs), "S:3430:3430,S:3431:3430,S:3432:3430,S:3434:3432,S:3435:3432");
}

TEST_F(DocumentosRelacionados, ManualApportionmentProposesWhatIsLeftAndRefusesNothingOrTooMuch) {
    // A purchase category whose note of 100 references purchase notes by hand, 30 already apportioned.
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, frete, relacionar_documentos, "
             "permitir_digitacao_manual) VALUES (3442, 'Compra Referenciada', 1, 0, 1, 1);"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
             "data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, total_produtos, desconto_valor, "
             "despesas_acessorias, valor_frete, valor_ipi, valor_servico, valor_total, rateio_manual, tipo_documentos_relacionados, "
             "codigo_modelo_documento) "
             "SELECT 3442, 1, 3442, '1', 'NF', data_emissao, data_entrada, 2501, 3442, 'A', 'M', 100, 0, 0, 0, 0, 0, 100, 1, 'NE', '01' "
             "FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2704;"
             "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
             "nota_entrada_relacionada, valor_rateio) VALUES (3442, 3442, 'E', 2701, 30)");
    const std::string n = valorSql("SELECT concat_ws('|', nota_entrada, serie, especie) FROM velmo_mat.nota_entrada "
                                   "WHERE sequencial_nota_entrada = 2703");
    const QStringList n2703 = QString::fromStdString(n).split(u'|');
    const std::vector<std::pair<const char*, QVariant>> nota = {{"NUMERO_DOCUMENTO", n2703[0]}, {"SERIE", n2703[1]}, {"ESPECIE", n2703[2]}};
    // The same valid note 2703 each time with only the value changed, so a refusal can come only
    // from the apportionment. The value is typed with a decimal point, though the message shows a
    // comma.
    auto com = [&](const char* rateio) {
        auto campos = nota;
        campos.emplace_back("VALOR_RATEIO", QString::fromLatin1(rateio));
        return campos;
    };
    detalhe(3442, [&](D& d) {
        // The proposal: the note's 100 less the 30 already apportioned.
        FakeDocumentoReferenciado::pagina = QStringLiteral("NE");
        // Scripted by hand rather than through adiciona, because the proposed value must be read
        // before anything is typed and the dialog left without saving.
        script.ExpectModal(kDialogoDocs, [&](Form& f) {
            auto& dialogo = static_cast<FakeDocumentoReferenciado&>(f);
            EXPECT_EQ(dialogo.MainTable->FieldByName(QStringLiteral("VALOR_RATEIO")).AsString(), QStringLiteral("70"));
            dialogo.MainTable->Cancel();
            dialogo.B_Sair->Press();
        });
        d.B_AdicionaDocumento->Press();
        adiciona(d, QStringLiteral("NE"), com("0"),
                 QString::fromUtf8("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
                                   "obrigatório preencher o Valor de Rateio!"));
        // 30 already apportioned plus 70.01 makes 100.01, one cent above the note's 100.
        adiciona(d, QStringLiteral("NE"), com("70.01"),
                 QString::fromUtf8("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 100,01 ultrapassou o valor "
                                   "da nota Fiscal R$ 100! Por Favor Verifique!"));
        // 30 plus 70 is exactly 100, which is accepted: the limit itself is allowed.
        adiciona(d, QStringLiteral("NE"), com("70"));
    });
    // Neither row has an outgoing note, so the purchase note decides the order. The two refused
    // attempts left no row for 2703.
    EXPECT_EQ(referencias(3442), "E:2701:30.00,E:2703:70.00");
}

TEST_F(DocumentosRelacionados, TheKindIsFreeOnlyWhileTheNoteReferencesNothing) {
    // Starts with manual apportionment on, so that the 0 checked below shows that choosing the
    // kind cleared it.
    adminSql("UPDATE velmo_mat.nota_entrada SET rateio_manual = 1 WHERE sequencial_nota_entrada = 2704");
    detalhe(2704, [&](D& d) {
        ASSERT_TRUE(d.dbcomboTipo->isEnabled());
        ASSERT_TRUE(d.dbcomboTipo->ChooseKey(QStringLiteral("NS")));
        // Choosing outgoing notes hides the option and also resets its field; hiding alone would
        // leave a 1 that the clerk could no longer see or undo.
        EXPECT_FALSE(d.checkRateioManual->isVisible());
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("RATEIO_MANUAL")).AsInteger(), 0);
        adiciona(d, QStringLiteral("NS"), {{"NUMERO_DOCUMENTO", "34305"}});
        EXPECT_FALSE(d.dbcomboTipo->isEnabled());
        // Read from the database while the screen is still open: once a reference exists, the kind
        // it was added under is stored too.
        EXPECT_EQ(valorSql("SELECT tipo_documentos_relacionados FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2704"), "NS");
        // The confirmation is scripted before the press that raises it. The delete button works on
        // the current row, here the only one.
        script.Expect("MessageDlg", QString::fromUtf8("Confirma exclusão do registro?"), int(mrYes));
        d.B_ExcluiDocumento->Press();
        // With the last reference gone the kind can be chosen again, without reopening the note.
        EXPECT_TRUE(d.dbcomboTipo->isEnabled());
        EXPECT_TRUE(d.q_DocumentosRelacionados->IsEmpty());
    });
    EXPECT_EQ(referencias(2704), "");
}

TEST_F(DocumentosRelacionados, AnInconsistencyCannotBeChangedWhileTheNoteIsEdited) {
    adminSql("INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, modelo, "
             "numero_documento) VALUES (3441, 3431, 'I', 'NFP', '777')");
    detalhe(kNotaAtivoDocs, [&](D& d) {
        // The change button acts on the current row, and the note has other references, so the
        // list is placed on the inconsistency first.
        ASSERT_TRUE(d.q_DocumentosRelacionados->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", 3441));
        EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName(QStringLiteral("DESCRICAO_FORNECEDOR")).AsString(),
                  QString::fromUtf8("NFP não encontrada"));
        // The refusal is checked with the note itself in edit; the guard avoids a second Edit when
        // the screen already opened it that way.
        if (!d.MainTable->Editing()) d.MainTable->Edit();
        // Only the message is scripted and no dialog, since the press must stop at the refusal.
        script.Expect("MessageDlg", QString::fromUtf8("Não é possível alterar este registro pois não foi encontrado"), int(mrOk));
        d.B_ModificaDocumento->Press();
    });
}

// A producer note typed by hand: the rancher must own the property; an NF-e needs its key, whose
// CNPJ must be the property's, or the rancher's CPF when the property has none.
TEST_F(DocumentosRelacionados, AProducerNoteNeedsTheRanchersPropertyAndAKeyOfItsDocument) {
    adminSql("UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = 'NP' WHERE sequencial_nota_entrada = 2704");
    // A complete, acceptable entry: rancher 3430, a property of that rancher, number and series.
    // Each refusal below spoils or extends it in one respect, and the final save uses it
    // unchanged.
    const std::vector<std::pair<const char*, QVariant>> base = {
        {"CODIGO_ENTIDADE", 3430}, {"NP_ID_PROPRIEDADE_RURAL", 3430}, {"NUMERO_DOCUMENTO", "1234"}, {"SERIE", "1"}};
    auto com = [&](std::vector<std::pair<const char*, QVariant>> mais) {
        auto campos = base;
        // Appended after the base so that the later value wins when the fields are typed:
        // {"SERIE", QVariant()} wipes the "1" typed before it.
        campos.insert(campos.end(), mais.begin(), mais.end());
        return campos;
    };
    // In an NF-e access key digits 7 to 20 are the issuer's CNPJ, here 99888000181550, the number
    // both divergence messages quote.
    const char* chaveOutroCnpj = "41261299888000181550550010000012341000012340";
    struct Caso {
        std::vector<std::pair<const char*, QVariant>> campos;
        const char* mensagem;
    };
    // The last two cases share the key and differ in the property. Property 3430 has a CNPJ of its
    // own, which the message shows; 3431 has none, so the comparison falls back to the rancher's
    // CPF. The blanks before and after the exclamation marks belong to the expected texts.
    const Caso casos[] = {
        {com({{"NP_ID_PROPRIEDADE_RURAL", 2870}}), "Propriedade Rural inválida para o Pecuarista informado ! "},
        {com({{"SERIE", QVariant()}}), "A Série deve ser informada ! "},
        {com({{"ESPECIE", "NFe"}, {"NP_MODELO_DOCUMENTO_FISCAL", 5}}), "A chave de acesso deve ser informada quando espécie for NFe! "},
        {com({{"ESPECIE", "NFe"}, {"NP_MODELO_DOCUMENTO_FISCAL", 5}, {"CHAVE_ACESSO", chaveOutroCnpj}}),
         "O CNPJ 99888000181550 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade 11222333000181 !"},
        {com({{"ESPECIE", "NFe"}, {"NP_MODELO_DOCUMENTO_FISCAL", 5}, {"NP_ID_PROPRIEDADE_RURAL", 3431}, {"CHAVE_ACESSO", chaveOutroCnpj}}),
         "O CNPJ 99888000181550 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade 12345678909 !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        detalhe(2704, [&](D& d) { adiciona(d, QStringLiteral("NP"), c.campos, QString::fromUtf8(c.mensagem)); });
        // Note 2704 starts with no references, so an empty result is enough to show that the
        // refusal wrote nothing.
        EXPECT_EQ(referencias(2704), "");
    }
    // The defaults of a new row, then a hand-typed note of model 4 stored with its own data.
    detalhe(2704, [&](D& d) {
        FakeDocumentoReferenciado::pagina = QStringLiteral("NP");
        // Scripted by hand because the defaults must be read before the clerk types over the row.
        script.ExpectModal(kDialogoDocs, [&](Form& f) {
            auto& t = *static_cast<FakeDocumentoReferenciado&>(f).MainTable;
            EXPECT_EQ(t.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("NFP"));
            EXPECT_EQ(t.FieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).AsInteger(), 4);
            EXPECT_EQ(t.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("P"));
            // The base sets neither species nor model, so the NFP and 4 found in the database
            // afterwards come from the defaults just checked.
            for (const auto& [campo, valor] : base) t.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
            static_cast<FakeDocumentoReferenciado&>(f).B_Grava->Press();
        });
        d.B_AdicionaDocumento->Press();
        EXPECT_NE(lista(d).find("Nota Fiscal Produtor|1234|Pedro Almeida Campos"), std::string::npos);
    });
    // A hand-typed producer note lives in the np_ columns of the reference row itself, with no
    // link to a registered one. The dialog's NUMERO_DOCUMENTO lands in
    // np_numero_nota_fiscal_produtor and CODIGO_ENTIDADE in np_id_entidade, the last 3430 of the
    // result.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', tipo, np_modelo_documento_fiscal, np_especie, np_numero_nota_fiscal_produtor, np_serie, "
                       "np_id_propriedade_rural, np_id_entidade) FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 2704"),
              "P|4|NFP|1234|1|3430|3430");
}

TEST_F(DocumentosRelacionados, WithoutTheDialogTheClerkIsToldTheScreenIsNotAvailable) {
    // Removes the dialog that SetUp registered, so the add button finds no screen to open and has
    // to answer with a message.
    ScreenRegistry::Unregister(QString::fromLatin1(purchase::kDocumentoReferenciadoNota));
    detalhe(kNotaFreteDocs, [&](D& d) {
        script.Expect("MessageDlg", QString::fromUtf8("Tela não disponível nesta versão."), int(mrOk));
        d.B_AdicionaDocumento->Press();
    });
    EXPECT_EQ(referencias(kNotaFreteDocs), "S:3430:3430,S:3431:3430,S:3432:3430");
}

// Each kind of reference under its label, with its partner, document value and freight: a
// supplier's and a client's purchase note, an outgoing note, a producer note with its order's
// first reception, a row that points to nothing, a CT-e.
TEST_F(DocumentosRelacionados, EveryKindOfReferenceIsListedUnderItsLabel) {
    // Giving 2703 a client makes the list show that client as partner instead of the supplier. The
    // producer note's freight comes by a chain: reference 3442 points to producer note 3440, that
    // to order 3440, and the order's reception carries the 55.
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_cliente = 1 WHERE sequencial_nota_entrada = 2703;"
             "INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_frete) VALUES (3440, 'C');"
             "INSERT INTO velmo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, valor_frete) VALUES (3440, 3440, 55);"
             "INSERT INTO velmo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota_fiscal_produtor, "
             "data_emissao, valor_total, serie, especie, id_entidade) VALUES (3440, 3440, 777, '2026-12-20', 1000, '1', 'NFP', 2501);"
             "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
             "nota_entrada_relacionada, id_nota_fiscal_produtor, id_cte, modelo, numero_documento) VALUES "
             "(3441, 3431, 'E', 2703, NULL, NULL, NULL, NULL), (3442, 3431, 'R', NULL, 3440, NULL, NULL, NULL), "
             "(3443, 3431, 'I', NULL, NULL, NULL, 'NFe', '555'), (3444, 3431, 'C', NULL, NULL, 3430, NULL, NULL)");
    detalhe(kNotaAtivoDocs, [&](D& d) {
        EXPECT_EQ(lista(d, {"ID_NOTA_ENTRADA_DOCUMENTOS", "TIPO", "NUMERO_DOCUMENTO", "DESCRICAO_FORNECEDOR", "VALOR_TOTAL", "VALOR_FRETE"}),
                  "3433|Entrada|27|Frigorífico Campo Verde Ltda|80,00|0,00\n"
                  "3434|Saída|34304|Churrascaria Gaúcha do Sul Ltda|415,00|0,00\n"
                  "3441|Entrada|1|Supermercado Bom Preço Ltda|40,00|0,00\n"
                  "3442|Recebimento|777|Frigorífico Campo Verde Ltda|1000,00|55,00\n"
                  "3443|Inconsistência|555|nfe não encontrada|0,00|0,00\n"
                  "3444|CT-e|3430|Frigorífico Campo Verde Ltda|150,00|0,00\n");
    });
}
