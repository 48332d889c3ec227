// The order list of the order browser on the demo data: the situation texts of one table of
// orders, the export orders it leaves out, and who sees which order (region and team rights).
#include <gtest/gtest.h>

#include <map>

#include "billing/FaturamentoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido_Registro_SQL.h"
#include "platform/db/DataSet.h"

namespace {

class ListaPedidos : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        executaSql("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, "
                   "variacao_unidade_vendida) VALUES (901, 901, 'Tabela Teste', 1, 0);"
                   "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos) "
                   "VALUES (9801, 'JOAO', 'João', 1);");
    }
    // An order of company 1 for customer 1 with `colunas` = `valores` besides its key.
    void pedido(int chave, const std::string& colunas, const std::string& valores) {
        executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, expedido, "
                   "reentrega, data_emissao" + colunas + ") VALUES (" + std::to_string(chave) + ", " + std::to_string(chave) +
                   ", 1, 1, 0, 0, date_trunc('day', velmo.sysdate())" + valores + ")");
    }
    void item(int chave, int pedidoChave, int expedido, const std::string& peso, const std::string& valor) {
        executaSql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
                   "expedido, quantidade_peso, valor_unitario, tipo_unidade_medida) VALUES (" + std::to_string(chave) + ", " +
                   std::to_string(pedidoChave) + ", 1, 10, " + std::to_string(expedido) + ", " + peso + ", " + valor + ", 'P')");
    }
    // The list as `usuario` sees it: key -> the value of `coluna` (null as "<null>").
    std::map<int, QString> lista(const QString& usuario, const char* coluna, int consulta = 0) {
        platform::db::Query q(nullptr);
        q.SetSql(QString::fromUtf8(orders::MainTable_SQL));
        for (const char* p : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "SOMENTE_AGUARDANDO_LIBERACAO"}) q.ParamByName(QString::fromLatin1(p)).setValue(0);
        q.ParamByName(QStringLiteral("CONSULTA")).setValue(consulta);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        q.ParamByName(QStringLiteral("USUARIO")).setValue(usuario);
        q.ParamByName(QStringLiteral("DATA")).setValue(QDateTime(hojeNoServidor(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(hojeNoServidor(), QTime(0, 0)));
        q.Open();
        std::map<int, QString> r;
        for (q.First(); !q.Eof(); q.Next()) {
            const int chave = int(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
            if (chave < 9000) continue;
            auto& f = q.FieldByName(QString::fromLatin1(coluna));
            r[chave] = f.IsNull() ? QStringLiteral("<null>") : f.AsString();
        }
        return r;
    }
};

}  // namespace

TEST_F(ListaPedidos, TheSituationIsTheFirstRuleThatHolds) {
    struct Caso {
        const char* nome;
        const char* situacao;
        int fechado;
        const char* extra;  // more columns: tabela, sintegra
        std::vector<std::pair<int, const char*>> itens;  // shipped, weight
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"closed pending with a mix table", "E", 1, ", 901, 'H'", {{0, "0"}}, "Pendente"},
        {"pending before incomplete (registry N)", "E", 1, ", 901, 'N'", {{0, "0"}}, "Pendente"},
        {"open order", "A", 0, ", 901, 'H'", {{0, "0"}}, "Incompleto"},
        {"closed without items", "A", 1, ", 901, 'H'", {}, "Incompleto"},
        {"registry not queried", "A", 1, ", 901, 'N'", {{0, "0"}}, "Incompleto"},
        {"every item shipped", "A", 1, ", 901, 'H'", {{1, "5"}}, "Expedido"},
        {"some weight shipped", "A", 1, ", 901, 'H'", {{1, "5"}, {0, "0"}}, "Em Expedição"},
        {"approved, nothing shipped", "A", 1, ", 901, 'H'", {{0, "0"}}, "Aprovado"},
        {"cancelled", "C", 0, ", 901, 'H'", {}, "Cancelado"},
        {"billed", "F", 0, ", 901, 'H'", {}, "Faturado"},
        {"refused", "R", 0, ", 901, 'H'", {}, "Reprovado"},
        {"closed pending without a mix table", "E", 1, ", NULL, 'H'", {{0, "0"}}, "<null>"},
    };
    int chave = 9001, itemChave = 990001;
    for (const Caso& c : casos) {
        pedido(chave, ", situacao, fechado, sequencial_tabela_preco, situacao_sintegra",
               std::string(", '") + c.situacao + "', " + std::to_string(c.fechado) + c.extra);
        for (auto& [expedido, peso] : c.itens) item(itemChave++, chave, expedido, peso, "10");
        ++chave;
    }
    const auto situacoes = lista(QStringLiteral("JOAO"), "SITUACAO_PED");
    chave = 9001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(situacoes.count(chave));
        EXPECT_EQ(situacoes.at(chave), QString::fromUtf8(c.esperado));
        ++chave;
    }
}

TEST_F(ListaPedidos, TheConditionSaysCancelledBilledOpenOrOnALoad) {
    struct Caso {
        const char* nome;
        const char* colunas;
        const char* valores;
        const char* nota;  // SQL that gives the order an outgoing note, or ""
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"cancelled", ", situacao", ", 'C'", "", "CANCELADO"},
        {"with a note", ", situacao", ", 'A'",
         "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, situacao) "
         "VALUES (99002, 99002, 1, 9002, 'A')",
         "FATURADO"},
        {"billed with a full special discount", ", situacao, desconto_especial", ", 'F', 100", "", "FATURADO"},
        {"billed without it, no load", ", situacao, desconto_especial", ", 'F', 10", "", "ABERTO"},
        {"on a load", ", situacao, sequencial_romaneio", ", 'A', 1", "", "EXPEDIDO"},
    };
    int chave = 9001;
    for (const Caso& c : casos) {
        pedido(chave++, c.colunas, c.valores);
        if (*c.nota) executaSql(c.nota);
    }
    const auto condicoes = lista(QStringLiteral("JOAO"), "CONDICAO_PEDIDO");
    chave = 9001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(condicoes.count(chave));
        EXPECT_EQ(condicoes.at(chave), QString::fromUtf8(c.esperado));
        ++chave;
    }
}

TEST_F(ListaPedidos, ExportOrdersAreLeftOutUnlessAsked) {
    pedido(9001, ", situacao", ", 'A'");
    pedido(9002, ", situacao", ", 'A'");
    executaSql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container) VALUES (99001, 9002, 'MSCU1')");
    EXPECT_EQ(lista(QStringLiteral("JOAO"), "SITUACAO").size(), 1u);
    EXPECT_EQ(lista(QStringLiteral("JOAO"), "SITUACAO").count(9002), 0u);
    EXPECT_EQ(lista(QStringLiteral("JOAO"), "SITUACAO", 1).count(9002), 1u);
}

TEST_F(ListaPedidos, EachUserSeesTheOrdersItsRightsAllow) {
    // Orders: 9001 region 1, 9002 region 2 typed by MARTA_T, 9003 region 1 of representative 2
    // (entity 8); 9004 and 9005 of team 1, 9005 typed by MARTA_T.
    executaSql("INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('EQ1', 'Equipe Um', 1);"
               "INSERT INTO velmo_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (9101, 'R1', 'R1'), (9102, 'R2', 'R2')");
    pedido(9001, ", situacao, sequencial_regiao_venda, usuario_digitacao", ", 'A', 9101, 'ANA'");
    pedido(9002, ", situacao, sequencial_regiao_venda, usuario_digitacao", ", 'A', 9102, 'MARTA_T'");
    pedido(9003, ", situacao, sequencial_regiao_venda, codigo_representante", ", 'A', 9101, 2");
    pedido(9004, ", situacao, id_equipe_venda, usuario_digitacao", ", 'A', 1, 'ANA'");
    pedido(9005, ", situacao, id_equipe_venda, usuario_digitacao", ", 'A', 1, 'MARTA_T'");
    struct Caso {
        const char* nome;
        const char* direitos;  // SQL run before the list is read
        const char* usuario;
        std::vector<int> vistos;
    };
    const std::vector<Caso> casos = {
        {"every region", "UPDATE velmo_rh.funcionario SET username = 'MARTA_T', visualizar_pedidos = 1 WHERE codigo_funcionario = 9801", "MARTA_T", {9001, 9002, 9003}},
        {"the user's regions only",
         "UPDATE velmo_rh.funcionario SET username = 'MARTA_T', visualizar_pedidos = 0 WHERE codigo_funcionario = 9801;"
         "INSERT INTO velmo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (9102, 'MARTA_T')",
         "MARTA_T", {9002}},
        {"own orders and the own representative's",
         "UPDATE velmo_rh.funcionario SET username = 'MARTA_T', visualizar_pedidos = 1, visualiza_pedidos_usuario = 1, id_entidade = 8 WHERE codigo_funcionario = 9801",
         "MARTA_T", {9002, 9003}},
        {"team member seeing the team",
         "UPDATE velmo_rh.funcionario SET username = 'MARTA_T', visualizar_pedidos = 0 WHERE codigo_funcionario = 9801;"
         "INSERT INTO velmo_ven.equipe_venda_usuario (codigo_equipe_venda, usuario, visualiza_pedido_equipe) VALUES ('EQ1', 'MARTA_T', 1)",
         "MARTA_T", {9004, 9005}},
        {"team member seeing its own",
         "UPDATE velmo_rh.funcionario SET username = 'MARTA_T', visualizar_pedidos = 0 WHERE codigo_funcionario = 9801;"
         "INSERT INTO velmo_ven.equipe_venda_usuario (codigo_equipe_venda, usuario, visualiza_pedido_equipe) VALUES ('EQ1', 'MARTA_T', 0)",
         "MARTA_T", {9005}},
        {"no employee row", "DELETE FROM velmo_rh.funcionario WHERE codigo_funcionario = 9801;"
         "INSERT INTO velmo_ven.equipe_venda_usuario (codigo_equipe_venda, usuario, visualiza_pedido_equipe) VALUES ('EQ1', 'MARTA_T', 1)",
         "MARTA_T", {}},
        {"a look-alike name gets nothing",
         "UPDATE velmo_rh.funcionario SET username = 'JOAO', visualizar_pedidos = 0 WHERE codigo_funcionario = 9801;"
         "INSERT INTO velmo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (9101, 'JOAO');"
         "INSERT INTO velmo_ven.equipe_venda_usuario (codigo_equipe_venda, usuario, visualiza_pedido_equipe) VALUES ('EQ1', 'JOAO', 1)",
         "JO_O", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        executaSql(c.direitos);
        std::vector<int> vistos;
        for (auto& [chave, v] : lista(QString::fromLatin1(c.usuario), "SITUACAO")) vistos.push_back(chave);
        EXPECT_EQ(vistos, c.vistos);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}
