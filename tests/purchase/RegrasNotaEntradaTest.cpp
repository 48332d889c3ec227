// The header's record rules as a clerk meets them on the note screen: a new note typed and saved,
// each refusal with its own text, the screen still on the note and nothing written; the delete
// of a note a delivered order points to; the walk from a complement to its origin; the number of
// an own return under its scope's lock, raced by a second session.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <functional>
#include <set>
#include <string>
#include <thread>

#include "TelaNotaEntrada.h"
#include "platform/db/Sql.h"
#include "purchase/RegrasNotaEntrada_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace {

using namespace platform::ui;
using purchase::TRetornoNFOrigem;

// Demo rows the cases lean on: company 1, supplier and category 2501, note 2501 (NF 10/1 of
// supplier 2501, a delivered order of its own here), the electronic model 55 and model 01.
constexpr long long kNotaDemo = 2501;
// The demo's CT-e of supplier 2501 and a note with delivered orders.
constexpr long long kCteDemo = 2741, kNotaComOrdens = 3661;

class RegrasNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_regras_nota_");
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0;"
                 "UPDATE velmo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0 WHERE id_categoria_nota_entrada = 2501");
    }
    // A case that changes the demo starts on a clone of its own.
    void recomeca() {
        if (modulo) modulo->Free();
        soltaClone();
        SetUp();
    }
    static void digita(D& d, DBEdit* campo, const QString& texto) {
        d.SetActiveControl(campo);
        campo->TypeText(texto);
        d.SetActiveControl(d.DBEdit11);
    }
    // A complete note as a clerk types it: supplier, category, a paper model, number, series,
    // species and the emission date; `ajuste` changes what the case needs before the save.
    static void digitaNota(D& d, const std::function<void(D&)>& ajuste) {
        digita(d, d.DBEdit1, QStringLiteral("2501"));
        digita(d, d.DBEdit28, QStringLiteral("2501"));
        digita(d, d.DBEdtModeloDocumento, QStringLiteral("01"));
        digita(d, d.DBEdit4, QStringLiteral("4460"));
        digita(d, d.DBEdit3, QStringLiteral("1"));
        digita(d, d.DBEdit2, QStringLiteral("NF"));
        digita(d, d.dbDataEmissao, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        if (ajuste) ajuste(d);
    }
    std::string notasDigitadas() {
        return valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE nota_entrada IN (4460, 4461) OR especie = 'nf'");
    }
};

// Each refusal of a note being saved, in the order the checks run: its text, the row still in
// insert (or edit) with what was typed, nothing stored.
TEST_F(RegrasNotaEntrada, ANewNoteIsRefusedWithEachChecksOwnTextAndNothingIsWritten) {
    const struct {
        const char* caso;
        std::string preparo;  // the data the case needs, as the superuser
        std::function<void(D&)> ajuste;  // what the clerk types on a new note (a stored note is saved as it is)
        QString recusa;
        long long chave = 0;  // a stored note (0: a new one)
        const char* caixa = "MessageDlg";
    } casos[] = {
        {"importada pela API contábil", "UPDATE velmo_mat.nota_entrada SET importacao_quorvane_api = 1 WHERE sequencial_nota_entrada = 2501",
         nullptr,
         QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
                        "Manutenção Nota Entrada! "),
         kNotaDemo},
        {"sem fornecedor", "", [](D& d) { digita(d, d.DBEdit1, QString()); },
         QStringLiteral("Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada")},
        {"fornecedor inativado depois", "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2501)",
         nullptr, QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), kNotaDemo},
        {"mesma nota com a espécie em minúsculas", "",
         [](D& d) {
             digita(d, d.DBEdit4, QStringLiteral("10"));
             digita(d, d.DBEdit2, QStringLiteral("nf"));
         },
         QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou minúsculo "
                        "no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?")},
        {"transportadora inativada depois",
         "UPDATE velmo_mat.nota_entrada SET sequencial_transportadora = 1 WHERE sequencial_nota_entrada = 2501;"
         "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 21",
         nullptr, QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "), kNotaDemo},
        {"solicitante inativado depois",
         "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (4460, 4460, 'Solicitante Inativo', 0);"
         "UPDATE velmo_rh.funcionario SET id_entidade = 4460 WHERE codigo_funcionario = 2501",
         nullptr,
         QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), kNotaDemo},
        {"sem modelo", "", [](D& d) { digita(d, d.DBEdtModeloDocumento, QString()); },
         QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! ")},
        {"fornecedor cancelado", "UPDATE velmo_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 2501", nullptr,
         QStringLiteral("Fornecedor inexistente ou inativo!")},
        {"NF-e sem chave", "", [](D& d) { digita(d, d.DBEdtModeloDocumento, QStringLiteral("55")); },
         QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!")},
        {"complemento de si mesma", "UPDATE velmo_mat.categoria_nota_entrada SET nota_complemento = 1 WHERE id_categoria_nota_entrada = 2501",
         [](D& d) {
             digita(d, d.dbNFOrigem, QStringLiteral("4460"));
             digita(d, d.dbSerieOrigem, QStringLiteral("1"));
         },
         QStringLiteral("O N° da NF(4460/1) não pode ser igual ao N° da NF Complementar(4460/1)"), 0, "MessageBox"},
        {"recepção solicitada", "UPDATE velmo_mat.categoria_nota_entrada SET solicita_numero_recepcao = 1 WHERE id_categoria_nota_entrada = 2501",
         nullptr,
         QStringLiteral("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme uma Recepção!")},
        {"categoria de outros usuários", "UPDATE velmo_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 1 WHERE id_categoria_nota_entrada = 2501",
         nullptr, QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!")},
        {"CT-e sem município de origem", "UPDATE velmo_mat.nota_entrada SET origem_frete = NULL WHERE sequencial_nota_entrada = 2741", nullptr,
         QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!"),
         kCteDemo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        recomeca();
        if (!c.preparo.empty()) adminSql(c.preparo);
        const std::string antes = nota(kNotaDemo, "situacao, nota_entrada, serie, chave_acesso");
        detalhe(c.chave, [&](D& d) {
            if (!c.chave) digitaNota(d, c.ajuste);
            const QString numero = d.DBEdit4->text();
            script.Expect(c.caixa, c.recusa, int(mrOk));
            d.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.MainTable->State(), c.chave ? platform::db::DataSetState::Edit : platform::db::DataSetState::Insert);
            EXPECT_EQ(d.DBEdit4->text(), numero);
            EXPECT_EQ(notasDigitadas(), "0");
            // A case that did not refuse leaves nothing for the next.
            if (!script.Done()) script.steps.clear();
        });
        EXPECT_EQ(nota(kNotaDemo, "situacao, nota_entrada, serie, chave_acesso"), antes);
        EXPECT_EQ(notasDigitadas(), "0");
    }
}

// Deleting a note a delivered purchase order points to is refused with its text; the note and its
// order stay.
// The save's read of another note of the same number, in each of its texts: the supplier's, or
// the customer's when there is no supplier, and the rural property's when one is given.
TEST_F(RegrasNotaEntrada, AnotherNoteOfTheSameNumberIsOfTheSameSupplierOrCustomerAndProperty) {
    adminSql("INSERT INTO velmo_mat.nota_entrada SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.chave, "
             "'nota_entrada', k.numero, 'chave_acesso', NULL, 'id_propriedade_rural', k.propriedade, 'codigo_fornecedor', k.fornecedor, "
             "'codigo_cliente', k.cliente))).* FROM velmo_mat.nota_entrada n, "
             "(VALUES (44701, 4470, 2820, 2501, NULL), (44702, 4471, NULL, NULL, 1)) k(chave, numero, propriedade, fornecedor, cliente) "
             "WHERE n.sequencial_nota_entrada = 2501");
    const struct {
        const char* caso;
        const char* texto;
        QVariant fornecedor, cliente, numero, propriedade;
        int mesma;
    } casos[] = {
        {"the supplier's", purchase::R_LeituraAntesGravar_SQL, 2501, {}, 4470, {}, 1},
        {"the supplier's and its property", purchase::R_LeituraAntesGravarPropriedade_SQL, 2501, {}, 4470, 2820, 1},
        {"the supplier's of another property", purchase::R_LeituraAntesGravarPropriedade_SQL, 2501, {}, 4470, 3280, 0},
        {"another supplier's", purchase::R_LeituraAntesGravar_SQL, 2502, {}, 4470, {}, 0},
        {"the customer's", purchase::R_LeituraAntesGravarCliente_SQL, {}, 1, 4471, {}, 1},
        {"the customer's number of a supplier's note", purchase::R_LeituraAntesGravarCliente_SQL, {}, 1, 4470, {}, 0},
        {"the customer's of another property", purchase::R_LeituraAntesGravarClientePropriedade_SQL, {}, 1, 4471, 3280, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        platform::db::Sql leitura(c.texto, {{"SEQUENCIAL_NOTA_ENTRADA", 0},
                                            {"CODIGO_EMPRESA", 1},
                                            {"CODIGO_FORNECEDOR", c.fornecedor},
                                            {"NOTA_ENTRADA", c.numero},
                                            {"SERIE", QStringLiteral("1")},
                                            {"ESPECIE", QStringLiteral("nf")},
                                            {"ORIGEM", QStringLiteral("M")},
                                            {"SEQUENCIAL_CATEGORIA_ENTRADA", 2501}});
        if (c.fornecedor.isNull()) leitura.Bind(QStringLiteral("CODIGO_CLIENTE"), c.cliente);
        if (!c.propriedade.isNull()) leitura.Bind(QStringLiteral("ID_PROPRIEDADE_RURAL"), c.propriedade);
        EXPECT_EQ(leitura.Open().FieldByName(QStringLiteral("MESMA_ESPECIE")).AsInteger(), c.mesma);
    }
}

TEST_F(RegrasNotaEntrada, ANoteWithADeliveredOrderIsNotDeleted) {
    auto& m = abreModulo();
    ASSERT_TRUE(m.Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kNotaComOrdens));
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
    script.Expect("MessageDlg",
                  QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"),
                  int(mrOk));
    m.B_Exclui->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 3661"), "1");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 3661"), "2");
    EXPECT_FALSE(db().inTransaction());
}

// The origin of a complement: itself when it complements nothing, the first note of a chain, and
// a chain that comes back on itself ends at the last note not seen before.
TEST_F(RegrasNotaEntrada, TheOriginOfAComplementIsTheFirstNoteOfItsChain) {
    // Notes 4461 <- 4462 <- 4463 complement each other; 4471 and 4472 complement each other.
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor, "
             "situacao, origem, id_categoria_nota_entrada, nota_complemento, serie_complemento) VALUES "
             "(4461, 1, 4461, '1', 'NF', 2501, 'A', 'M', 2501, NULL, NULL),"
             "(4462, 1, 4462, '1', 'NF', 2501, 'A', 'M', 2501, 4461, '1'),"
             "(4463, 1, 4463, '1', 'NF', 2501, 'A', 'M', 2501, 4462, '1'),"
             "(4471, 1, 4471, '1', 'NF', 2501, 'A', 'M', 2501, 4472, '1'),"
             "(4472, 1, 4472, '1', 'NF', 2501, 'A', 'M', 2501, 4471, '1')");
    auto& m = abreModulo();
    const auto nota = [](qint64 chave, qint64 numero, qint64 complemento) {
        TRetornoNFOrigem r;
        r.codigo_empresa = 1;
        r.sequencial_nota_entrada = chave;
        r.cod_cli_for = 2501;
        r.Nota_Entrada = numero;
        r.Serie = QStringLiteral("1");
        r.Nota_Complemento = complemento;
        r.Serie_Complemento = complemento ? QStringLiteral("1") : QString();
        return r;
    };
    const struct {
        const char* caso;
        TRetornoNFOrigem de;
        qint64 origem;
    } casos[] = {
        {"não complementa", nota(4461, 4461, 0), 4461},
        {"cadeia de três", nota(4463, 4463, 4462), 4461},
        {"ciclo", nota(4471, 4471, 4472), 4472},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TRetornoNFOrigem r = m.BuscaNFOrigem(c.de);
        EXPECT_EQ(r.sequencial_nota_entrada, c.origem);
        EXPECT_EQ(r.Nota_Entrada, c.origem);
        EXPECT_EQ(r.cod_cli_for, 2501);
    }
}

// A new return the company prints in NF-e production: its post holds the number's scope (company,
// species, series) until the save ends, so a second session numbering the scope waits and one of
// another series does not; a refused post leaves neither row nor lock; the numbers follow each
// other; in homologation the note is numbered the same way.
TEST_F(RegrasNotaEntrada, AnOwnReturnIsNumberedUnderItsScopesLockInsideTheSave) {
    adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, especie_devolucao_saida = 'NFe', "
             "serie_devolucao_saida = '44' WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, devolucao, imprime_nota_devolucao) "
             "VALUES (4460, 'Devolução própria', 1, 1, 1);"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_cliente, "
             "situacao, origem) VALUES (4480, 1, 4479, '44', 'NFe', 1, 'F', 'D')");
    const std::string conninfo = conninfoAdmin;
    // The next number as another session draws it, waiting at most 300 ms for the scope.
    const auto outraSessao = [&conninfo](const char* serie) {
        PGconn* c = PQconnectdb(conninfo.c_str());
        PQclear(PQexec(c, "BEGIN; SET LOCAL lock_timeout = '300ms'"));
        PGresult* r = PQexec(c, (std::string("SELECT velmo_mat.proximo_numero_nota(1, 'NFe', '") + serie + "')").c_str());
        const std::string numero = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : "espera";
        PQclear(r);
        PQclear(PQexec(c, "ROLLBACK"));
        PQfinish(c);
        return numero;
    };
    const auto travas = [this] {
        return valorSql("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory' "
                        "AND a.usename = 'velmo_login' AND a.datname = current_database()");
    };
    for (const char* ambiente : {"1", "2"}) {
        SCOPED_TRACE(ambiente);
        adminSql(std::string("UPDATE velmo_ven.parametros SET identificacao_ambiente_nfe = ") + ambiente + " WHERE codigo_empresa = 1");
        auto& m = abreModulo();
        auto& q = *m.Q_Nota_Entrada;
        const auto novaDevolucao = [&q](int total) {
            q.Insert();
            q.FieldByName("CODIGO_FORNECEDOR").SetValue(2501);
            q.FieldByName("CODIGO_CLIENTE").SetValue(1);
            q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(4460);
            q.FieldByName("CODIGO_MODELO_DOCUMENTO").SetValue(QStringLiteral("55"));
            q.FieldByName("IMPRIME_NOTA").SetValue(1);
            q.FieldByName("ESPECIE").SetValue(QStringLiteral("NFe"));
            q.FieldByName("SERIE").SetValue(QStringLiteral("44"));
            q.FieldByName("NOTA_ENTRADA").SetValue(1);
            q.FieldByName("VALOR_TOTAL").SetValue(total);
        };
        // Refused after its number was drawn: the rollback takes the lock and gives the number back.
        const std::string proximo = valorSql("SELECT velmo_mat.proximo_numero_nota(1, 'NFe', '44')");
        novaDevolucao(-1);
        script.Expect("MessageDlg", QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos "
                                                   "Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"),
                      int(mrOk));
        db().startTransaction();
        EXPECT_THROW(q.Post(), rtl::EAbort);
        EXPECT_EQ(outraSessao("44"), "espera");
        db().rollback();
        q.Cancel();
        EXPECT_EQ(travas(), "0");
        EXPECT_EQ(outraSessao("44"), proximo);
        // Stored: the number drawn, the other series free meanwhile, the scope's next after the commit.
        novaDevolucao(10);
        db().startTransaction();
        q.Post();
        EXPECT_EQ(q.FieldByName("NOTA_ENTRADA").AsString().toStdString(), proximo);
        EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), QStringLiteral("D"));
        EXPECT_EQ(outraSessao("44"), "espera");
        EXPECT_NE(outraSessao("45"), "espera");
        q.ApplyUpdates();
        db().commit();
        q.CommitUpdates();
        EXPECT_EQ(travas(), "0");
        EXPECT_EQ(outraSessao("44"), std::to_string(std::stoll(proximo) + 1));
        EXPECT_TRUE(script.Done());
    }
}

// Two sessions numbering the same scope at once never draw the same number nor leave a gap.
TEST_F(RegrasNotaEntrada, ConcurrentNumberingsOfOneScopeGiveDistinctNumbers) {
    adminSql("UPDATE velmo_ven.parametros SET especie_devolucao_saida = 'NFe', serie_devolucao_saida = '46' WHERE codigo_empresa = 1");
    const std::string conninfo = conninfoAdmin;
    const auto numera = [&conninfo](int inicio) {
        PGconn* c = PQconnectdb(conninfo.c_str());
        for (int i = 0; i < 10; ++i) {
            const std::string chave = std::to_string(inicio + i);
            PQclear(PQexec(c, "BEGIN"));
            PQclear(PQexec(c, ("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
                               "codigo_cliente, situacao, origem) SELECT " + chave + ", 1, velmo_mat.gerar_numero_nfe(1, 'DS'), '46', 'NFe', 1, 'A', 'D'")
                                  .c_str()));
            PQclear(PQexec(c, "COMMIT"));
        }
        PQfinish(c);
    };
    std::thread a(numera, 4600), b(numera, 4700);
    a.join();
    b.join();
    EXPECT_EQ(valorSql("SELECT count(*) || '|' || count(DISTINCT nota_entrada) || '|' || (max(nota_entrada) - min(nota_entrada) + 1) "
                       "FROM velmo_mat.nota_entrada WHERE serie = '46' AND origem = 'D'"),
              "20|20|20");
}

// Saved without the note screen on display (as an import closes the note it wrote), an access key
// that contradicts the note is refused with the same warning; nothing is stored.
TEST_F(RegrasNotaEntrada, AKeyThatContradictsTheNoteIsRefusedAlsoWithTheScreenHidden) {
    auto& m = abreModulo();
    auto& q = *m.Q_Nota_Entrada;
    ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_ENTRADA", kNotaDemo));
    ASSERT_FALSE(m.Detalhe()->isVisible());
    q.Edit();
    q.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetValue(2701);
    q.FieldByName("NOTA_ENTRADA").SetValue(11);
    script.Expect("MessageDlg", QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Número inválido\n"
                                               "Por Favor Corrija a Informação e Tente Novamente!"),
                  int(mrOk));
    db().startTransaction();
    EXPECT_THROW(q.Post(), rtl::EAbort);
    db().rollback();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
    EXPECT_EQ(q.State(), platform::db::DataSetState::Edit);
    q.Cancel();
    EXPECT_EQ(nota(kNotaDemo, "nota_entrada"), "10");
}

}  // namespace
