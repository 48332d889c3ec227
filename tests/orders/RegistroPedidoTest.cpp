// The order record as the order browser keeps it, on the demo data: a new order's key, number,
// emission day and alert; the delivery-date limit; the reserved invoice number; the customer's
// registry situation against a fake document server.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "billing/FakeServidorDocumentos.h"
#include "billing/FaturamentoTeste.h"
#include "fixtures/Parametros.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/NavegadorPedidoTeste.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;

namespace {

class RegistroPedido : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // The session user is an employee of representative 2's entity.
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, id_entidade) "
                   "VALUES (9801, upper(session_user), 'Digitador', 1, 8)");
    }
    void TearDown() override {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaFaturamento::TearDown();
    }
    // The browser created as the billing screen creates it, its list open on one order (or none).
    TF_DigitacaoPedido& abre(int pedido = -1) {
        browser = pedidoteste::abreNavegador(pedido, hojeNoServidor());
        return *browser;
    }
    platform::db::Field& campo(const char* nome) { return browser->MainTable->FieldByName(QString::fromLatin1(nome)); }

    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

TEST_F(RegistroPedido, ANewOrderTakesItsKeyNumberAndDayAsTheCompanySays) {
    struct Caso {
        const char* nome;
        const char* sequencia;  // the company's sq_pedido
        int diasData;           // the browser's Data, from today
        const char* lida;       // the sequence the key comes from
        int diasEmissao;
    };
    const Caso casos[] = {
        {"company sequence, future list day", "'velmo_ven.sq_romaneio'", 3, "velmo_ven.sq_romaneio", 3},
        {"no company sequence, past list day", "NULL", -2, "velmo_ven.sq_pedido", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql(std::string("UPDATE velmo_ven.parametros SET sq_pedido = ") + c.sequencia + " WHERE codigo_empresa = 1");
        auto& b = abre();
        b.Data = hojeNoServidor().addDays(c.diasData);
        b.MainTable->Insert();
        const long long chave = campo("SEQUENCIAL_PEDIDO").AsInteger();
        EXPECT_EQ(QString::number(chave), QString::fromStdString(valorSql(std::string("SELECT currval('") + c.lida + "')")));
        EXPECT_EQ(campo("NUMERO_PEDIDO").AsString(), QString::number(chave));
        EXPECT_EQ(campo("DATA_EMISSAO").AsDateTime().date(), hojeNoServidor().addDays(c.diasEmissao));
        EXPECT_EQ(campo("SITUACAO").AsString(), QStringLiteral("A"));
        EXPECT_EQ(campo("FECHADO").AsInteger(), 0);
        EXPECT_EQ(campo("USUARIO_DIGITACAO").AsString(), velmo::RetornaUsuario());
        b.MainTable->Cancel();
        browser->Free();
        browser = nullptr;
    }
}

TEST_F(RegistroPedido, AnEarlierPendingOrderOfTheUsersRepresentativeIsAnnounced) {
    executaSql("UPDATE velmo_ven.parametros SET emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, "
               "dias_cancelamento_pedido = 3 WHERE codigo_empresa = 1;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
               "situacao, expedido, reentrega, data_emissao, data_entrega) VALUES (9001, 9001, 1, 1, 2, 'E', 0, 0, "
               "date_trunc('day', velmo.sysdate()) - interval '1 day', date_trunc('day', velmo.sysdate()))");
    auto& b = abre();
    script.Expect("MessageBox",
                  QStringLiteral("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações."
                                 " Não havendo atualizações o pedido será cancelado em 3 dias!"),
                  int(IDOK));
    b.MainTable->Insert();
    EXPECT_TRUE(script.Done());
    b.MainTable->Cancel();
}

TEST_F(RegistroPedido, TheDeliveryDateStaysWithinTheCompanysBusinessDays) {
    executaSql("UPDATE velmo_ven.parametros SET dias_maximo_entrega = 5, tipo_dias_maximo_entrega = 'U' WHERE codigo_empresa = 1");
    auto& b = abre();
    Form::Create<orders::TF_DigitacaoPedidoDetalhe>(browser);
    orders::F_DigitacaoPedidoDetalhe->CheckBox1->setChecked(true);
    b.MainTable->Insert();
    const QDate sexta(2030, 5, 3);  // a Friday
    struct Caso {
        const char* nome;
        QDate entrega;
        bool aceita;
    };
    const Caso casos[] = {
        {"the fifth business day", sexta.addDays(7), true},
        {"the day after it", sexta.addDays(8), false},
        {"before the emission", sexta.addDays(-1), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        campo("DATA_EMISSAO").SetValue(QDateTime(sexta, QTime(0, 0)));
        campo("DATA_ENTREGA").SetValue(QDateTime(c.entrega, QTime(0, 0)));
        if (!c.aceita)
            script.Expect("MessageDlg",
                          QStringLiteral("Data de Entrega ultrapassou o limite permitido de 5 dias úteis! Verificar o Parametro "
                                         "\"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!"),
                          int(mrOk));
        bool aceitou = true;
        try {
            b.validaDataEntrega();
        } catch (const rtl::EAbort&) {
            aceitou = false;
        }
        EXPECT_EQ(aceitou, c.aceita);
        EXPECT_TRUE(script.Done());
    }
    b.MainTable->Cancel();
}

TEST_F(RegistroPedido, AReservedNumberIsRefusedOnlyWhenAnotherOrderHoldsIt) {
    executaSql("INSERT INTO velmo_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final, "
               "motivo, sequencial_pedido) VALUES (nextval('velmo_mat.sq_inutilizacao_nfe'), 1, '1', 500, 500, '0', 101), "
               "(nextval('velmo_mat.sq_inutilizacao_nfe'), 1, '1', 600, 600, 'Numeração Reservada para o Pedido 102', 102)");
    auto& b = abre();
    b.MainTable->Insert();
    campo("SERIE_RESERVADO_NOTA").SetValue(QStringLiteral("1"));
    const long long pedido = campo("SEQUENCIAL_PEDIDO").AsInteger();
    struct Caso {
        const char* nome;
        int numero;
        const char* recusa;  // the warning, or null when accepted
    };
    const Caso casos[] = {
        {"held by another order with reason 0", 500, nullptr},
        {"reserved for another order", 600,
         "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 102! Verifique!"},
        {"free", 700, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        campo("NUMERO_RESERVADO_NOTA").SetValue(c.numero);
        if (c.recusa) script.Expect("MessageBox", QString::fromUtf8(c.recusa), int(IDOK));
        bool aceitou = true;
        try {
            b.geraRegistroNumeroReservado();
        } catch (const rtl::EAbort&) {
            aceitou = false;
        }
        EXPECT_EQ(aceitou, c.recusa == nullptr);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.inutilizacao_nfe WHERE sequencial_pedido = " + std::to_string(pedido) +
                           " AND numero_inicial = " + std::to_string(c.numero)),
                  c.recusa ? "0" : "1");
        EXPECT_TRUE(script.Done());
    }
    b.MainTable->Cancel();
}

TEST_F(RegistroPedido, TwoStationsReservingOneNumberOneWins) {
    // The index holds where the look-up cannot: the second insert of the number is refused.
    const std::string reserva =
        "INSERT INTO velmo_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final, motivo, "
        "sequencial_pedido) VALUES (nextval('velmo_mat.sq_inutilizacao_nfe'), 1, '1', 800, 800, 'Numeração Reservada para o Pedido ', ";
    executaSql(reserva + "101)");
    executaSql("SAVEPOINT segunda");
    PGresult* r = PQexec(conn, (reserva + "102)").c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
    EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_SQLSTATE), "23505");
    PQclear(r);
    executaSql("ROLLBACK TO SAVEPOINT segunda");
}

class SituacaoSefaz : public RegistroPedido {
protected:
    void SetUp() override {
        RegistroPedido::SetUp();
        qputenv("VELMO_EDOC_TIMEOUT_MS", "400");
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, "
                   "mensageiro) VALUES (1, '127.0.0.1', " + std::to_string(server.port()) + ", 'grupo', 'usuario', 'senha', 'M')");
    }
    void TearDown() override {
        qunsetenv("VELMO_EDOC_TIMEOUT_MS");
        RegistroPedido::TearDown();
    }
    billingtest::FakeServidorDocumentos server;
};

TEST_F(SituacaoSefaz, TheCustomersRegistrySituationAndWhatItRecords) {
    auto& b = abre();
    struct Caso {
        const char* nome;
        const char* pessoa;
        std::string resposta;
        const char* situacao;
        size_t pedidos;
        const char* ocorrencias;
        const char* bloqueios;
    };
    const Caso casos[] = {
        {"a person is not asked", "F", "", "H", 0, "0", "0"},
        {"enabled", "J", billingtest::retConsCad("111", "Uma", billingtest::infCad("9012345678", "1")), "H", 1, "1", "0"},
        {"not enabled", "J", billingtest::retConsCad("111", "Uma", billingtest::infCad("9012345678", "0")), "B", 1, "1", "1"},
        {"an answer without a registration", "J", billingtest::retConsCad("259", "CNPJ não cadastrado", ""), "H", 1, "1", "0"},
        {"no answer", "J", "EspdManNFeException|Fora do ar EXCEPTION", "N", 1, "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        executaSql(std::string("DELETE FROM velmo.cache_cadastro; UPDATE velmo_fin.cliente SET tipo_pessoa = '") + c.pessoa +
                   "' WHERE codigo_cliente = 1");
        server.limpa();
        server.responde(c.resposta);
        EXPECT_EQ(b.ConsultaSituacaoSefazCliente(1, 1), QString::fromLatin1(c.situacao));
        EXPECT_EQ(server.pedidos().size(), c.pedidos);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.ocorrencia_cliente WHERE codigo_cliente = 1 AND tipo_consulta = 'Z'"),
                  c.ocorrencias);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 1 AND tipo_motivo = 7"),
                  c.bloqueios);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(RegistroPedido, TheAuditRowKeepsTheTextAsTypedAndOnlyWhenAsked) {
    auto& b = abre();
    const QString texto = QStringLiteral("(Alteração): Pedido: 101 - Cliente: O'Brien'); DELETE FROM velmo.log_velmo; --");
    struct Caso {
        const char* nome;
        const char* ativa;
        const char* linhas;
        bool limpa;
    };
    const Caso casos[] = {{"audit on", "0", "1", true}, {"audit off", "1", "0", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql(std::string("SAVEPOINT caso; DELETE FROM velmo.log_velmo; UPDATE velmo.config_velmo SET ativa_log_auditoria = ") + c.ativa);
        QString log = texto;
        b.Registra_Log_Velmo(log, QStringLiteral("Alteração"), QStringLiteral("F_DigitacaoPedido"));
        EXPECT_EQ(log.isEmpty(), c.limpa);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE observacao = " +
                           std::string("'(Alteração): Pedido: 101 - Cliente: O''Brien''); DELETE FROM velmo.log_velmo; --'")),
                  c.linhas);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(RegistroPedido, DeletingAnOrderTakesItsItemsAndIntegrationRows) {
    auto& b = abre();
    executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido, "
               "reentrega) VALUES (9110, 9110, 1, 1, 'A', 0, 0);"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido) "
               "VALUES (911001, 9110, 1, 0);"
               "INSERT INTO velmo_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_integracao) "
               "VALUES (99001, 9110, 'P')");
    b.excluiPedido(1, 9110);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9110"), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.pedido_integracao WHERE sequencial_pedido = 9110"), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9110"), "0");
}

TEST_F(RegistroPedido, AChangeOpensOnlyWithTheRightTheOrderNeeds) {
    // 9001 stands on a load; 9002 is approved, of a category that needs approval.
    executaSql("UPDATE velmo_ven.categoria_pedido SET necessita_aprovacao = 'S' WHERE sequencial_categoria_pedido = 2;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido, "
               "reentrega, fechado, sequencial_romaneio, sequencial_categoria_pedido, situacao_sintegra, data_emissao) VALUES "
               "(9001, 9001, 1, 1, 'A', 0, 0, 1, 1, 1, 'H', date_trunc('day', velmo.sysdate())), "
               "(9002, 9002, 1, 1, 'A', 0, 0, 1, NULL, 2, 'H', date_trunc('day', velmo.sysdate()));"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido) "
               "VALUES (900101, 9001, 1, 1, 0), (900201, 9002, 1, 1, 0)");
    struct Caso {
        const char* nome;
        int pedido;
        const char* direito;  // the employee's rights
        const char* aviso;    // the warning, or null when the detail opens
    };
    const Caso casos[] = {
        {"on a load, without the right", 9001, "alterar_pedidos = 0",
         "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"},
        {"on a load, with the right", 9001, "alterar_pedidos = 1", nullptr},
        {"approved, without the right", 9002, "altera_pedido_aprovado = 0",
         "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"},
        {"approved, with the right", 9002, "altera_pedido_aprovado = 1", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql(std::string("UPDATE velmo_rh.funcionario SET ") + c.direito + " WHERE codigo_funcionario = 9801");
        auto& b = abre(c.pedido);
        ASSERT_EQ(b.MainTable->RecordCount(), 1);
        bool mostrou = false;
        if (c.aviso) {
            script.Expect("MessageBox", QString::fromUtf8(c.aviso), int(IDOK));
        } else {
            script.ExpectModal("F_DigitacaoPedidoDetalhe", [&mostrou, &b](Form& t) {
                auto& d = static_cast<orders::TF_DigitacaoPedidoDetalhe&>(t);
                mostrou = true;
                EXPECT_EQ(d.MainTable, b.MainTable);
                EXPECT_EQ(b.MainTable->State(), platform::db::DataSetState::Edit);
                EXPECT_FALSE(d.btnHabilitaPedido->isEnabled());
                EXPECT_EQ(d.edtNumeroPedido->text(), QString::number(b.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger()));
                t.SetModalResult(mrCancel);
            });
        }
        b.B_Altera->Click();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(mostrou, c.aviso == nullptr);
        EXPECT_EQ(b.altera, c.aviso == nullptr);
        EXPECT_FALSE(orders::F_DigitacaoPedidoDetalhe.Assigned());
        browser->Free();
        browser = nullptr;
    }
}
