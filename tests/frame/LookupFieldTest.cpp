// The lookup field on the registers of the catalogue, on the demo data: the description of a
// known code, the refusal of an unknown or inactive one with the focus kept, the search.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QVBoxLayout>

#include "fixtures/TestDb.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Cadastros.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LookupField.h"

using namespace platform::ui;

namespace {

class CampoCadastro : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::useDemo();
        conn = testdb::connect();
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        db().startTransaction();
        // Rows the demo lacks, and inactive ones.
        db().exec("INSERT INTO velmo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) VALUES (81, 8, 'Zona Norte')");
        db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (987, 'BANCO DO CADASTRO')");
        db().exec("INSERT INTO velmo_ven.entidade (id_entidade, nome, ativa) VALUES (8801, 'Entidade Inativa', 0)");
        db().exec("INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) "
                  "VALUES (88, 'Transportes Parados Ltda', 8801)");
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (88, 'Ex Funcionário', 8801)");
        db().exec("INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (88, 'Cliente Parado', 8801)");
        db().exec("INSERT INTO velmo_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) VALUES (88, 'ZZZ9Z99', 'I')");
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        DialogService::Instance().SetScript(&script);
        tela = Form::Create<Form>(nullptr);
        tela->setObjectName("F_TesteCadastro");
        tela->resize(600, 120);
        layout = new QVBoxLayout(tela);
        outro = new Edit(tela, "outro");
        layout->addWidget(outro);
        tela->Show();
    }
    void TearDown() override {
        if (tela) tela->Free();
        DialogService::Instance().SetScript(nullptr);
        db().rollback();
        velmo::LibExit();
        PQfinish(conn);
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    platform::db::Database& db() { return *velmo::DataModule_Library->Database1; }
    LookupField& campo(const char* chave) {
        auto* f = new LookupField(tela, QStringLiteral("lk_") + chave,
                                  velmo::FonteCadastro(chave, [this](const QString& nome) { return vinculos.value(nome); }));
        layout->insertWidget(0, f);
        f->show();
        tela->SetActiveControl(f->Code());
        return *f;
    }
    // Types the code and leaves the edit: whether the focus could go.
    bool sai(LookupField& f, const QString& codigo) {
        f.Code()->TypeText(codigo);
        return tela->SetActiveControl(outro);
    }

    PGconn* conn = nullptr;
    DialogScript script;
    Form* tela = nullptr;
    QVBoxLayout* layout = nullptr;
    Edit* outro = nullptr;
    // What the screen would bind besides the code: the butcher order's agent and customer.
    QVariantMap vinculos{{"CODIGO_REPRESENTANTE", 2}, {"CODIGO_CLIENTE_PEDIDO", 8}};
};

TEST_F(CampoCadastro, EachRegisterDescribesADemoCodeAndAnEmptyCodeClearsIt) {
    struct Caso {
        const char* chave;
        const char* codigo;
        const char* descricao;
    } casos[] = {
        {"transportadora", "1", "Transportadora Rodo Sul Ltda"},
        {"veiculo", "1", nullptr},  // the fleet's own description routine
        {"motorista", "31", "Antônio Pereira da Silva"},
        {"entregador", "32", "Marcos Vinícius Oliveira"},
        {"entregador2", "33", "Luiz Fernando Santos"},
        {"setor_entrega", "8", "Zona Norte"},
        {"banco", "987", "BANCO DO CADASTRO"},
        {"cliente", "2", "Açougue Boi Nobre Ltda"},
        {"produto", "1002", "Picanha Bovina Resfriada"},
        {"cliente_agente", "2", "Boi Nobre"},
        {"cliente_agentes_cliente", "3", "Casa de Carnes Irmãos Ferreira Ltda"},
        {"entidade", "2", "Boi Nobre"},
        {"historico_bancario_credito", "101", "DEPÓSITO EM CONTA"},
        {"historico_bancario_debito", "201", "TARIFA BANCÁRIA"},
    };
    ASSERT_EQ(std::size(casos), velmo::Cadastros().size());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        LookupField& f = campo(c.chave);
        EXPECT_TRUE(sai(f, c.codigo));
        const QString esperada =
            c.descricao ? QString::fromUtf8(c.descricao)
                        : db().scalar("SELECT substr(velmo_fro.descricao_equipamento(1), 1, 30)").toString();
        EXPECT_FALSE(esperada.isEmpty());
        EXPECT_EQ(f.Description()->text(), esperada);
        EXPECT_TRUE(f.Answer().found);
        tela->SetActiveControl(f.Code());
        EXPECT_TRUE(sai(f, ""));
        EXPECT_EQ(f.Description()->text(), "");
        EXPECT_TRUE(f.IsEmpty());
    }
    EXPECT_TRUE(script.shown.empty());
}

TEST_F(CampoCadastro, AnUnknownOrInactiveCodeIsRefusedWithTheRegistersMessageAndTheFocusStays) {
    struct Caso {
        const char* chave;
        const char* codigo;
        const char* mensagem;
        const char* icone;
    } casos[] = {
        {"transportadora", "999", "Atenção! Transportadora não localizada. Verifique!", "warning"},
        {"transportadora", "88", "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"veiculo", "999", "Atenção! Veículo não localizado. Verifique!", "warning"},
        {"veiculo", "88", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", "warning"},
        {"motorista", "88", "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"entregador", "88", "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"entregador2", "999", "Atenção! Entregador 2 não localizado. Verifique!", "warning"},
        {"setor_entrega", "999", "Atenção! Setor de Entrega não localizado. Verifique!", "warning"},
        {"banco", "999", "Banco não encontrado. Por favor, verifique!", "error"},
        {"cliente", "999", "Cliente não cadastrado!", "warning"},
        {"cliente", "88", "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"produto", "abc", "Produto não encontrado. Por favor, verifique!", "error"},
        {"cliente_agente", "5", "Cliente bloqueado ou não pertence a este Agente!", "error"},  // the other agent's
        {"cliente_agentes_cliente", "9", "Cliente bloqueado!", "error"},  // Açougue Pontal, blocked
        {"entidade", "999", "Entidade não encontrada. Por favor, verifique!", "error"},
        {"historico_bancario_credito", "999", "Histórico Bancário Inexistente.", "information"},
        {"historico_bancario_credito", "201", "Histórico Bancário não é do tipo 'Crédito'.", "information"},
        {"historico_bancario_debito", "101", "Histórico Bancário não é do tipo 'Débito'.", "information"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + c.codigo);
        LookupField& f = campo(c.chave);
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        EXPECT_FALSE(sai(f, c.codigo));
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(script.shown.back().icon, c.icone);
        EXPECT_EQ(tela->ActiveControl(), f.Code());
        EXPECT_EQ(f.Code()->text(), c.codigo);  // the typed code stays for the clerk to mend
        // An empty code lets the focus go.
        f.Code()->TypeText("");
        EXPECT_TRUE(tela->SetActiveControl(outro));
    }
}

TEST_F(CampoCadastro, F3OpensTheRegistersSearchAndTheChosenRowFillsTheCode) {
    // Word search (driver) and generation 5 (product), each on real rows.
    LookupField& motorista = campo("motorista");
    script.ExpectModal("F_PesquisaGlobal", [&](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal&>(d);
        EXPECT_EQ(p.Query->RecordCount(), db().scalar("SELECT count(*) FROM velmo_rh.funcionario f JOIN velmo_ven.entidade e "
                                                       "ON e.id_entidade = f.id_entidade").toInt());
        p.Word_Search->TypeText("marcos");
        p.B_Pesquisa->Press();
        EXPECT_EQ(p.Query->RecordCount(), 1);
        p.B_OK->Press();
    });
    tela->PressKey(Qt::Key_F3);
    EXPECT_EQ(motorista.Code()->text(), "32");
    EXPECT_EQ(motorista.Description()->text(), "Marcos Vinícius Oliveira");
    EXPECT_EQ(tela->ActiveControl(), motorista.Code());

    LookupField& produto = campo("produto");
    script.ExpectModal("F_PesquisaGlobal5", [&](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(d);
        EXPECT_EQ(p.ComboBox1->currentText(), "Descrição");
        EXPECT_EQ(p.ComboBox2->currentText(), "Contendo");
        p.Word_Search->TypeText("picanha");
        p.B_Localiza->Press();
    });
    tela->PressKey(Qt::Key_F3);
    EXPECT_EQ(produto.Code()->text(), "1002");
    EXPECT_EQ(produto.Description()->text(), "Picanha Bovina Resfriada");
    // The button searches too; a cancelled search keeps the code.
    script.ExpectModal("F_PesquisaGlobal5", [](Form& d) { static_cast<velmo::TF_PesquisaGlobal5&>(d).B_Cancela->Press(); });
    produto.SearchButton()->Press();
    EXPECT_EQ(produto.Code()->text(), "1002");
    EXPECT_EQ(produto.Description()->text(), "Picanha Bovina Resfriada");
}

TEST_F(CampoCadastro, EverySearchStatementRunsAndItsResultColumnIsTheCode) {
    for (const velmo::Cadastro& c : velmo::Cadastros()) {
        SCOPED_TRACE(c.chave);
        platform::db::Query q;
        q.SetSql(QString::fromUtf8(c.pesquisaSql));
        if (auto* p = q.ParamsList().find("wordsearch")) p->setAsString("%");
        ASSERT_NO_THROW(q.Open());
        ASSERT_GE(q.FieldCount(), c.campoResultado);
        EXPECT_EQ(q.Fields(c.campoResultado - 1).FieldName().toUpper(), QStringLiteral("Código").toUpper());
    }
}

TEST_F(CampoCadastro, AKeyOutsideTheCatalogueIsAnError) {
    EXPECT_THROW(velmo::FonteCadastro("nao_existe"), rtl::Exception);
}

}  // namespace
