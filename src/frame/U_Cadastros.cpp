#include "frame/U_Cadastros.h"

#include <cstring>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"

namespace velmo {

using platform::ui::LookupAnswer;
using platform::ui::LookupSource;
using platform::ui::MsgDlgType;

namespace {

// An entity missing from the entity table counts as inactive; a row without entity is active.
#define VELMO_ENTIDADE_ATIVA(coluna)                                                                       \
    "CASE WHEN " coluna " IS NULL THEN 1 ELSE COALESCE((SELECT EN.ATIVA FROM VELMO_VEN.ENTIDADE EN "     \
    "WHERE EN.ID_ENTIDADE = " coluna "), 0) END"

const char kTransportadoraDescricao[] =
    "SELECT T.RAZAO_SOCIAL DESCRICAO, " VELMO_ENTIDADE_ATIVA("T.ID_ENTIDADE") " ATIVO, T.GERAR_CONHECIMENTO_TRANSPORTE "
    "  FROM VELMO_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :CODIGO";
// The word search upper-cases what the clerk typed, so the name is compared in upper case too.
const char kTransportadoraPesquisa[] =
    "SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\" "
    "  FROM VELMO_VEN.TRANSPORTADORA T, VELMO_VEN.V_ENTIDADE E "
    " WHERE t.id_entidade = e.id_entidade and UPPER(t.razao_social) like :wordsearch "
    " ORDER BY T.RAZAO_SOCIAL";

const char kVeiculoDescricao[] =
    "SELECT /*PRG#4407*/ substr(velmo_fro.descricao_equipamento(:CODIGO),1,30) DESCRICAO, "
    "       CASE WHEN e.ativo_inativo = 'A' THEN 1 ELSE 0 END ATIVO, e.capacidade_carga "
    "  FROM velmo_fro.equipamento e WHERE e.codigo_equipamento = :CODIGO";
const char kVeiculoPesquisa[] =
    "SELECT SUBSTR(VELMO_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\", "
    "       E.CODIGO_EQUIPAMENTO \"Código\", REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", "
    "       M.NOME \"Motorista\", CASE WHEN E.CONDICAO_EQUIPAMENTO = 'P' THEN 'Próprio' ELSE 'Terceiro' END \"Transporte\" "
    "  FROM VELMO_FRO.EQUIPAMENTO E "
    "  LEFT JOIN VELMO_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO "
    "  LEFT JOIN VELMO_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA "
    " WHERE E.ATIVO_INATIVO = 'A'";

// Driver and deliverers are employees.
const char kFuncionarioDescricao[] =
    "SELECT F.NOME DESCRICAO, " VELMO_ENTIDADE_ATIVA("F.ID_ENTIDADE") " ATIVO "
    "  FROM VELMO_RH.FUNCIONARIO F WHERE F.CODIGO_FUNCIONARIO = :CODIGO";
const char kFuncionarioPesquisa[] =
    "SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\" FROM VELMO_RH.FUNCIONARIO F, VELMO_VEN.V_ENTIDADE E "
    " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND UPPER(F.NOME) LIKE :wordsearch ORDER BY F.NOME";

const char kSetorDescricao[] =
    "SELECT S.DESCRICAO, 1 ATIVO, S.ID_SETOR_ENTREGA FROM VELMO_VEN.SETOR_ENTREGA S WHERE S.CODIGO_SETOR_ENTREGA = :CODIGO";
const char kSetorPesquisa[] =
    "SELECT S.DESCRICAO \"Descrição\", S.CODIGO_SETOR_ENTREGA \"Código\" FROM VELMO_VEN.SETOR_ENTREGA S";

const char kBancoDescricao[] = "SELECT B.NOME DESCRICAO, 1 ATIVO FROM VELMO_FIN.BANCO B WHERE B.CODIGO_BANCO = :CODIGO";
const char kBancoPesquisa[] = "SELECT B.CODIGO_BANCO \"Código\", B.NOME \"Nome\" FROM VELMO_FIN.BANCO B";

const char kClienteDescricao[] =
    "SELECT C.RAZAO_SOCIAL DESCRICAO, " VELMO_ENTIDADE_ATIVA("C.ID_ENTIDADE") " ATIVO, C.NOME_FANTAZIA "
    "  FROM VELMO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO";
const char kClientePesquisa[] =
    "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.NOME_FANTAZIA \"Nome Fantasia\", "
    "       C.CGC \"CNPJ/CPF\" FROM VELMO_FIN.CLIENTE C";

const char kProdutoDescricao[] =
    "SELECT P.DESCRICAO, 1 ATIVO, P.SEQUENCIAL_PRODUTO FROM VELMO_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO";
const char kProdutoPesquisa[] =
    "SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\", P.UNIDADE_MEDIDA \"Unidade\" FROM VELMO_VEN.PRODUTO P";

#undef VELMO_ENTIDADE_ATIVA

constexpr MsgDlgType kAviso = MsgDlgType::mtWarning;
constexpr MsgDlgType kErro = MsgDlgType::mtError;

const std::vector<Cadastro> kCadastros = {
    {"transportadora", kTransportadoraDescricao, kTransportadoraPesquisa, 1, 2, 1, 3,
     "Atenção! Transportadora não localizada. Verifique!", kAviso,
     "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"veiculo", kVeiculoDescricao, kVeiculoPesquisa, 5, 2, 1, 3, "Atenção! Veículo não localizado. Verifique!", kAviso,
     "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", kAviso},
    {"motorista", kFuncionarioDescricao, kFuncionarioPesquisa, 1, 2, 1, 3, "Atenção! Motorista não localizado. Verifique!",
     kAviso, "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"entregador", kFuncionarioDescricao, kFuncionarioPesquisa, 1, 2, 1, 3, "Atenção! Entregador 1 não localizado. Verifique!",
     kAviso, "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"entregador2", kFuncionarioDescricao, kFuncionarioPesquisa, 1, 2, 1, 3, "Atenção! Entregador 2 não localizado. Verifique!",
     kAviso, "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"setor_entrega", kSetorDescricao, kSetorPesquisa, 5, 2, 1, 3, "Atenção! Setor de Entrega não localizado. Verifique!", kAviso},
    {"banco", kBancoDescricao, kBancoPesquisa, 5, 1, 2, 3, "Banco não encontrado. Por favor, verifique!", kErro},
    {"cliente", kClienteDescricao, kClientePesquisa, 5, 2, 1, 3, "Cliente não cadastrado!", kAviso,
     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", kErro},
    {"produto", kProdutoDescricao, kProdutoPesquisa, 5, 2, 1, 3, "Produto não encontrado. Por favor, verifique!", kErro},
};

LookupAnswer descreve(const Cadastro& c, long long codigo) {
    platform::db::Query q;
    q.SetSql(QString::fromUtf8(c.descricaoSql));
    q.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo);
    q.Open();
    LookupAnswer a;
    if (q.IsEmpty()) return a;
    a.found = true;
    a.description = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    a.active = q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 1;
    for (int i = 0; i < q.FieldCount(); ++i) a.columns.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    return a;
}

QVariant pesquisa(const Cadastro& c) {
    const QString sql = QString::fromUtf8(c.pesquisaSql);
    if (c.geracao == 5) {
        auto* p = F_PesquisaGlobal5.get();
        if (!p) return {};
        return p->Open(sql, c.campoResultado, c.campoPadrao, c.operadorPadrao, pgWordSearch);
    }
    auto* p = F_PesquisaGlobal.get();
    if (!p) return {};
    p->Query->SetSql(sql);
    p->ResultField = c.campoResultado;
    p->WordSearch = true;
    return p->Open();
}

}  // namespace

const std::vector<Cadastro>& Cadastros() { return kCadastros; }

const Cadastro& CadastroPorChave(const char* chave) {
    for (const Cadastro& c : kCadastros)
        if (std::strcmp(c.chave, chave) == 0) return c;
    throw rtl::Exception(QStringLiteral("Cadastro \"%1\" não existe no catálogo.").arg(QString::fromUtf8(chave)));
}

LookupSource FonteCadastro(const char* chave) {
    const Cadastro& c = CadastroPorChave(chave);
    LookupSource s;
    s.key = QString::fromUtf8(c.chave);
    s.describe = [&c](long long codigo) { return descreve(c, codigo); };
    s.search = [&c] { return pesquisa(c); };
    s.notFound = QString::fromUtf8(c.naoEncontrado);
    s.notFoundType = c.tipoNaoEncontrado;
    if (c.inativo) s.inactive = QString::fromUtf8(c.inativo);
    s.inactiveType = c.tipoInativo;
    return s;
}

}  // namespace velmo
