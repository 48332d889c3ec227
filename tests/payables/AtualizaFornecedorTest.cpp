// The supplier's account or PIX key written from a payment line: the question, the choice of the
// update by bank and form, the values stored exactly with a log row per changed column, the
// statement's error, the refused PIX key, and the right to change the supplier registry.
#include <gtest/gtest.h>

#include <map>

#include "payables/ModalidadeTeste.h"

using namespace platform::ui;

namespace {

using namespace modalidadeteste;

const char kPergunta[] = "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?";

class AtualizaFornecedor : public ModalidadePagamento {
protected:
    void SetUp() override {
        ModalidadePagamento::SetUp();
        if (HasFatalFailure()) return;
        permissao(1);
    }
    void permissao(int p) {
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, permite_alterar_fornecedor) "
                 "VALUES (99690, 'VELMO_LOGIN', 'Conferente', " + std::to_string(p) +
                 ") ON CONFLICT (codigo_funcionario) DO UPDATE SET permite_alterar_fornecedor = EXCLUDED.permite_alterar_fornecedor");
    }
    // A line of title 99601 with an account of its own and a PIX key.
    void linhaConta(int banco, const char* forma, const char* tipoChave = "02", const char* chave = "novo@exemplo.com.br") {
        adminSql(linha(99691, 99601, banco, forma, "100.00",
                       ", codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, "
                       "digito_conta_fornecedor, tipo_chave, chave_pix",
                       std::string(", 1, '0012', '7', '00345X', '9', '") + tipoChave + "', '" + chave + "'"));
    }
    std::string fornecedor() {
        return valorSql("SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, "
                        "digito_conta_corrente, tipo_chave, chave_pix) FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 99601");
    }
    std::string registros() {
        return valorSql("SELECT coalesce(string_agg(concat_ws('|', form, campo, valor_anterior, valor_atual), ';' ORDER BY campo), '') "
                        "FROM velmo.log_velmo WHERE form = 'F_Titulo_Pagar_Detalhe_Modalidade'");
    }
    // The button pressed on the line, its dialogs answered in order: (kind, text, answer).
    struct Dialogo {
        const char* tipo;
        QString texto;
        int resposta;
    };
    // `digita`: what the clerk types on the line before pressing.
    void atualiza(const std::vector<Dialogo>& dialogos, const std::map<const char*, const char*>& digita = {}) {
        abreTitulo(99601, [&] {
            abreLinha(99691, [this, &dialogos, &digita](Tela& t) {
                for (const auto& [coluna, valor] : digita) t.MainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(QString::fromUtf8(valor));
                for (const Dialogo& d : dialogos) script.Expect(QString::fromLatin1(d.tipo), d.texto, d.resposta);
                ASSERT_TRUE(t.B_AtualizaCadForn->isEnabled());
                t.B_AtualizaCadForn->Press();
            });
        });
    }
    const std::string kAntes = "341|1234|5|98765|4|02|poupanca@exemplo.com.br";
};

TEST_F(AtualizaFornecedor, NoWritesNothing) {
    linhaConta(1, "01");
    atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrNo)}});
    EXPECT_EQ(fornecedor(), kAntes);
    EXPECT_EQ(registros(), "");
}

TEST_F(AtualizaFornecedor, AccountUpdateKeepsBranchAndAccountAsTypedAndLogsEachChange) {
    // "45" is a PIX form only at Itaú, Bradesco, Banrisul and Sofisa: at Banco do Brasil it is the account.
    for (const char* forma : {"01", "45"}) {
        SCOPED_TRACE(forma);
        adminSql("DELETE FROM velmo.log_velmo; DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99691;"
                 "UPDATE velmo_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234', digito_agencia = '5', "
                 "conta_corrente_fornecedor = '98765', digito_conta_corrente = '4' WHERE codigo_fornecedor = 99601");
        linhaConta(1, forma);
        // A "45" line opens without its account: the clerk types it again.
        const std::map<const char*, const char*> conta = {{"CODIGO_BANCO_FORNECEDOR", "1"}, {"CODIGO_AGENCIA_FORNECEDOR", "0012"},
                                                          {"DIGITO_AGENCIA_FORNECEDOR", "7"}, {"CONTA_CORRENTE_FORNECEDOR", "00345X"},
                                                          {"DIGITO_CONTA_FORNECEDOR", "9"}};
        atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrYes)}, {"MessageDlg", QStringLiteral("Dados atualizados!"), int(mrOk)}},
                 std::string(forma) == "45" ? conta : std::map<const char*, const char*>{});
        EXPECT_EQ(fornecedor(), "1|0012|7|00345X|9|02|poupanca@exemplo.com.br");
        EXPECT_EQ(registros(),
                  "F_Titulo_Pagar_Detalhe_Modalidade|CODIGO_AGENCIA|1234|0012;"
                  "F_Titulo_Pagar_Detalhe_Modalidade|CODIGO_BANCO|341|1;"
                  "F_Titulo_Pagar_Detalhe_Modalidade|CONTA_CORRENTE_FORNECEDOR|98765|00345X;"
                  "F_Titulo_Pagar_Detalhe_Modalidade|DIGITO_AGENCIA|5|7;"
                  "F_Titulo_Pagar_Detalhe_Modalidade|DIGITO_CONTA_CORRENTE|4|9");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE usuario = 'VELMO_LOGIN' AND data IS NOT NULL "
                           "AND observacao = 'VELMO_MAT.FORNECEDOR 99601'"),
                  "5");
    }
}

TEST_F(AtualizaFornecedor, StatementErrorIsShownAndLeavesNoLogRow) {
    adminSql("CREATE FUNCTION velmo_mat.recusa_fornecedor() RETURNS trigger LANGUAGE plpgsql AS $$ "
             "BEGIN RAISE EXCEPTION 'Fornecedor bloqueado para alteração'; END $$;"
             "CREATE TRIGGER recusa BEFORE UPDATE ON velmo_mat.fornecedor FOR EACH ROW EXECUTE FUNCTION velmo_mat.recusa_fornecedor()");
    linhaConta(1, "01");
    atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrYes)},
              {"ShowMessage", QStringLiteral("Erro ao atualizar os dados do fornecedor. (Fornecedor bloqueado para alteração)"), 0}});
    EXPECT_EQ(fornecedor(), kAntes);
    EXPECT_EQ(registros(), "");
}

TEST_F(AtualizaFornecedor, PixFormsOfTheFourBanksUpdateTheKeyOnly) {
    linhaConta(341, "45", "02", "novo@exemplo.com.br");
    atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrYes)}});
    // The key check upper-cases the key on the line before it is copied.
    EXPECT_EQ(fornecedor(), "341|1234|5|98765|4|02|NOVO@EXEMPLO.COM.BR");
    EXPECT_EQ(registros(), "F_Titulo_Pagar_Detalhe_Modalidade|CHAVE_PIX|poupanca@exemplo.com.br|NOVO@EXEMPLO.COM.BR");
    // No message on success: the title's detail, the question and the screen only; leaving the
    // line then asks about the key the check upper-cased on it.
    ASSERT_EQ(script.shown.size(), 4u);
    EXPECT_EQ(script.shown[3].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
}

TEST_F(AtualizaFornecedor, RefusedPixKeyShowsItsMessageThenTheAbortAndWritesNothing) {
    // A "47" line opens without its key: the clerk types an e-mail key without "@".
    linhaConta(341, "47");
    atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrYes)},
              {"MessageDlg", QStringLiteral("O padrão do Tipo Chave E-mail está incorreto"), int(mrOk)},
              {"MessageDlg", QStringLiteral("Não foi possível atualizar os dados no cad. do fornecedor! (Operation aborted)"), int(mrOk)}},
             {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "ab"}});
    EXPECT_EQ(fornecedor(), kAntes);
    EXPECT_EQ(registros(), "");
}

TEST_F(AtualizaFornecedor, ALineWithoutAccountOrKeyLeavesTheSuppliersOwn) {
    struct Caso {
        int banco;
        const char* forma;
        const char* recusa;
    };
    // A PIX transfer line shows only the account it stores (none here), a "47" line opens without its key.
    const char* const semConta = "A modalidade não informa banco, agência e conta-corrente para o cadastro do fornecedor!";
    const Caso casos[] = {
        {1, "45", semConta},
        {341, "47", "A modalidade não informa a chave PIX para o cadastro do fornecedor!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        adminSql("DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99691;" +
                 linha(99691, 99601, c.banco, c.forma));
        atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrYes)},
                  {"MessageDlg", QString::fromUtf8(c.recusa), int(mrOk)},
                  {"MessageDlg", QStringLiteral("Não foi possível atualizar os dados no cad. do fornecedor! (Operation aborted)"), int(mrOk)}});
        EXPECT_EQ(fornecedor(), kAntes);
        EXPECT_EQ(registros(), "");
    }
    // A line with its bank but the branch or the account cleared leaves the supplier's too.
    for (const char* coluna : {"CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"}) {
        SCOPED_TRACE(coluna);
        adminSql("DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99691");
        linhaConta(1, "01");
        atualiza({{"MessageDlg", QString::fromUtf8(kPergunta), int(mrYes)},
                  {"MessageDlg", QString::fromUtf8(semConta), int(mrOk)},
                  {"MessageDlg", QStringLiteral("Não foi possível atualizar os dados no cad. do fornecedor! (Operation aborted)"), int(mrOk)}},
                 {{coluna, " "}});
        EXPECT_EQ(fornecedor(), kAntes);
        EXPECT_EQ(registros(), "");
    }
}

TEST_F(AtualizaFornecedor, WithoutTheSupplierRightTheButtonIsOffAndTheUpdateRefused) {
    permissao(0);
    linhaConta(1, "01");
    const QString recusa = QStringLiteral("Usuário sem permissão para alterar o cadastro do fornecedor!");
    abreTitulo(99601, [&] {
        abreLinha(99691, [this, &recusa](Tela& t) {
            script.Expect("MessageDlg", recusa, int(mrOk));
            script.Expect("MessageDlg", recusa, int(mrOk));
            EXPECT_FALSE(t.B_AtualizaCadForn->isEnabled());
            // Called from code all the same: the handler and the update check the right themselves.
            Dispatch(&t, [&t] { t.B_AtualizaCadFornClick(t.B_AtualizaCadForn); });
            Dispatch(&t, [&t] { t.AtualizaCadFornecedor(); });
        });
        EXPECT_EQ(fornecedor(), kAntes);
        EXPECT_EQ(registros(), "");
    });
}

}  // namespace
