/*
 * Turns a register's key into the description and search functions a lookup field works with. The
 * knowledge sits in one table, where a row names the two statements, the dialog to search with and
 * the messages. FonteCadastro wraps a row in a LookupSource: its describe function runs the
 * description statement for a typed code, and its search function opens one of the shared dialogs,
 * which InicializaBiblioteca must have created. Values a statement needs besides the code are
 * asked from the screen at each use.
 */
#include "frame/U_Cadastros.h"

#include <cstring>

#include "frame/U_Banco_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"

namespace velmo {

using platform::ui::LookupAnswer;
using platform::ui::LookupSource;
using platform::ui::MsgDlgType;

namespace {

constexpr MsgDlgType kAviso = MsgDlgType::mtWarning;
constexpr MsgDlgType kErro = MsgDlgType::mtError;
constexpr MsgDlgType kInformacao = MsgDlgType::mtInformation;

// The rows are filled by position, in the order of the struct's fields. For "banco", 5, 1, 2, 3
// means dialog generation 5, the code in column 1 of the search statement, column 2 searched
// first, and operator 3. Changing the column order of a search statement therefore means changing
// its row too. A row that ends after the first message has no text for inactive codes. Motorista
// and the two entregador rows share their statements and differ in key and messages.
const std::vector<Cadastro> kCadastros = {
    {"transportadora", TransportadoraDescricao_SQL, TransportadoraPesquisa_SQL, 1, 2, 1, 3,
     "Atenção! Transportadora não localizada. Verifique!", kAviso,
     "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"veiculo", VeiculoDescricao_SQL, VeiculoPesquisa_SQL, 5, 2, 1, 3, "Atenção! Veículo não localizado. Verifique!", kAviso,
     "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", kAviso},
    {"motorista", FuncionarioDescricao_SQL, FuncionarioPesquisa_SQL, 1, 2, 1, 3, "Atenção! Motorista não localizado. Verifique!",
     kAviso, "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"entregador", FuncionarioDescricao_SQL, FuncionarioPesquisa_SQL, 1, 2, 1, 3, "Atenção! Entregador 1 não localizado. Verifique!",
     kAviso, "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"entregador2", FuncionarioDescricao_SQL, FuncionarioPesquisa_SQL, 1, 2, 1, 3, "Atenção! Entregador 2 não localizado. Verifique!",
     kAviso, "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"setor_entrega", SetorDescricao_SQL, SetorPesquisa_SQL, 5, 2, 1, 3, "Atenção! Setor de Entrega não localizado. Verifique!", kAviso},
    {"banco", BancoDescricao_SQL, BancoPesquisa_SQL, 5, 1, 2, 3, "Banco não encontrado. Por favor, verifique!", kErro},
    {"entidade", EntidadeDescricao_SQL, EntidadePesquisa_SQL, 5, 1, 2, 3, "Entidade não encontrada. Por favor, verifique!", kErro},
    {"cliente", ClienteDescricao_SQL, ClientePesquisa_SQL, 5, 2, 1, 3, "Cliente não cadastrado!", kAviso,
     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"produto", ProdutoDescricao_SQL, ProdutoPesquisa_SQL, 5, 2, 1, 3, "Produto não encontrado. Por favor, verifique!", kErro},
    {"cliente_agente", ClienteAgenteDescricao_SQL, ClienteAgentePesquisa_SQL, 2, 1, 2, 3,
     "Cliente bloqueado ou não pertence a este Agente!", kErro, nullptr, kErro, {"CODIGO_REPRESENTANTE"}},
    {"cliente_agentes_cliente", ClienteAgentesClienteDescricao_SQL, ClienteAgentesClientePesquisa_SQL, 2, 1, 2, 3,
     "Cliente bloqueado!", kErro, nullptr, kErro, {"CODIGO_CLIENTE_PEDIDO"}},
    {"historico_bancario_credito", HistoricoCreditoDescricao_SQL, HistoricoCreditoPesquisa_SQL, 1, 2, 1, 3,
     "Histórico Bancário Inexistente.", kInformacao, "Histórico Bancário não é do tipo 'Crédito'.", kInformacao},
    {"historico_bancario_debito", HistoricoDebitoDescricao_SQL, HistoricoDebitoPesquisa_SQL, 1, 2, 1, 3,
     "Histórico Bancário Inexistente.", kInformacao, "Histórico Bancário não é do tipo 'Débito'.", kInformacao},
};

// Binds the register's extra parameters by name. Without a function from the screen they are bound
// as null, not left unbound.
void vincula(const Cadastro& c, const ValorVinculo& vinculo, platform::db::Query& q) {
    for (const char* nome : c.vinculos) {
        const QString n = QString::fromUtf8(nome);
        q.ParamByName(n).setValue(vinculo ? vinculo(n) : QVariant());
    }
}

// Expects DESCRICAO and ATIVO among the result columns and uses the first row. No row leaves the
// answer as it was created, which the field takes as an unknown code.
LookupAnswer descreve(const Cadastro& c, const ValorVinculo& vinculo, long long codigo) {
    platform::db::Query q;
    q.SetSql(QString::fromUtf8(c.descricaoSql));
    q.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo);
    vincula(c, vinculo, q);
    q.Open();
    LookupAnswer a;
    if (q.IsEmpty()) return a;
    a.found = true;
    a.description = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // Exactly 1 counts as active; any other number marks the code as found but inactive.
    a.active = q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 1;
    // The names are put in capitals because PostgreSQL folds unquoted aliases to lower case;
    // screens look up further columns by the capital form.
    for (int i = 0; i < q.FieldCount(); ++i) a.columns.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    return a;
}

// Returns an empty value when the dialog does not exist, that is, before the library starts or
// after LibExit.
QVariant pesquisa(const Cadastro& c, const ValorVinculo& vinculo) {
    const QString sql = QString::fromUtf8(c.pesquisaSql);
    if (c.geracao == 2) {
        auto* p = F_PesquisaGlobal2.get();
        if (!p) return {};
        p->Query->Close();
        p->Query->SetSql(sql);
        // The parameters belong to the statement, so they are bound after SetSql and before the
        // dialog opens.
        vincula(c, vinculo, *p->Query);
        return p->Open(sql, c.campoResultado, c.campoPadrao, c.operadorPadrao, pgWordSearch);
    }
    // This branch does not bind the extra parameters, so a register with vinculos has to use
    // generation 1 or 2; the two in the table use 2.
    if (c.geracao == 5) {
        auto* p = F_PesquisaGlobal5.get();
        if (!p) return {};
        return p->Open(sql, c.campoResultado, c.campoPadrao, c.operadorPadrao, pgWordSearch);
    }
    // Any other generation number ends up here. This dialog gets the result column but not
    // campoPadrao or operadorPadrao.
    auto* p = F_PesquisaGlobal.get();
    if (!p) return {};
    p->Query->SetSql(sql);
    vincula(c, vinculo, *p->Query);
    p->ResultField = c.campoResultado;
    p->WordSearch = true;
    return p->Open();
}

}  // namespace

const std::vector<Cadastro>& Cadastros() { return kCadastros; }

// Compares the keys exactly, including case; `chave` must not be null.
const Cadastro& CadastroPorChave(const char* chave) {
    for (const Cadastro& c : kCadastros)
        if (std::strcmp(c.chave, chave) == 0) return c;
    throw rtl::Exception(QStringLiteral("Cadastro \"%1\" não existe no catálogo.").arg(QString::fromUtf8(chave)));
}

// The key is resolved at once, so a misspelt one throws when the screen sets up its field and not
// at the first lookup.
LookupSource FonteCadastro(const char* chave, ValorVinculo vinculo) { return FonteCadastro(CadastroPorChave(chave), vinculo); }

LookupSource FonteCadastro(const Cadastro& c, ValorVinculo vinculo) {
    LookupSource s;
    s.key = QString::fromUtf8(c.chave);
    // The row is captured by reference and `vinculo` by copy. The row must outlive the source,
    // while the function may be a temporary; it is called at each lookup and so gives the screen's
    // current values.
    s.describe = [&c, vinculo](long long codigo) { return descreve(c, vinculo, codigo); };
    s.search = [&c, vinculo] { return pesquisa(c, vinculo); };
    s.notFound = QString::fromUtf8(c.naoEncontrado);
    s.notFoundType = c.tipoNaoEncontrado;
    if (c.inativo) s.inactive = QString::fromUtf8(c.inativo);
    s.inactiveType = c.tipoInativo;
    return s;
}

}  // namespace velmo
