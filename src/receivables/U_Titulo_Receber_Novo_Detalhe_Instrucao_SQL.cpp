#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Instrucao_SQL[] =
    "SELECT it.id_instrucao_titulo sequencial_instrucao_receber, it.codigo_instrucao codigo_instrucao_cobranca,\n"
    "       it.sequencial_titulo_receber, it.data, it.usuario, it.usuario_criacao username, it.complemento, it.observacao,\n"
    "       CAST(substr(it.observacao, 1, 250) AS varchar(250)) observacao_mostrar, it.data_criacao, it.situacao_aprovacao,\n"
    "       it.id_boletim_ocorrencia_dev, ic.descricao, ic.necessita_aprovacao, ic.campo_modificacao, ic.atualiza_titulo,\n"
    "       re.numero_remessa, re.data_remessa, rt.sequencial_retorno, rt.data_retorno,\n"
    "       vi.usuario usuario_visto, to_char(vi.data, 'DD/MM/YYYY HH24:MI:SS') data_visto,\n"
    "       ap.usuario usuario_aprovacao, to_char(ap.data, 'DD/MM/YYYY HH24:MI:SS') data_aprovacao\n"
    "FROM velmo_fin.instrucao_titulo it\n"
    "JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao\n"
    "LEFT JOIN velmo_fin.remessa re ON re.sequencial_remessa = it.sequencial_remessa\n"
    "LEFT JOIN velmo_fin.retorno rt ON rt.sequencial_retorno = it.sequencial_retorno\n"
    // The latest check and the latest approval of the instruction.
    "LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM velmo_fin.titulo_pagar_aprovacao a\n"
    "                    WHERE a.id_instrucao_titulo = it.id_instrucao_titulo AND a.tipo = 'V'\n"
    "                    ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC LIMIT 1) vi ON true\n"
    "LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM velmo_fin.titulo_pagar_aprovacao a\n"
    "                    WHERE a.id_instrucao_titulo = it.id_instrucao_titulo AND a.tipo = 'A'\n"
    "                    ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC LIMIT 1) ap ON true\n"
    "WHERE it.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER\n"
    "ORDER BY it.data_criacao, it.id_instrucao_titulo";
const char Upd_Instrucao_Insert_SQL[] =
    "INSERT /*PRG #4050*/ INTO velmo_fin.instrucao_titulo (id_instrucao_titulo, codigo_instrucao, sequencial_titulo_receber, data, usuario, "
    "complemento, observacao, data_criacao) VALUES (CAST(:SEQUENCIAL_INSTRUCAO_RECEBER AS numeric), "
    "CAST(:CODIGO_INSTRUCAO_COBRANCA AS numeric), CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), CAST(:DATA AS timestamp), "
    "CAST(:USUARIO AS varchar), CAST(:COMPLEMENTO AS varchar), CAST(:OBSERVACAO AS varchar), CAST(:DATA_CRIACAO AS timestamp))";
const char Upd_Instrucao_Modify_SQL[] =
    "UPDATE /*PRG #4050*/ velmo_fin.instrucao_titulo SET observacao = CAST(:OBSERVACAO AS varchar) "
    "WHERE id_instrucao_titulo = CAST(:OLD_SEQUENCIAL_INSTRUCAO_RECEBER AS numeric)";
const char Upd_Instrucao_Delete_SQL[] =
    "DELETE /*PRG #4050*/ FROM velmo_fin.instrucao_titulo WHERE id_instrucao_titulo = CAST(:OLD_SEQUENCIAL_INSTRUCAO_RECEBER AS numeric)";
const char Q_PermissaoExcluirInstrucao_SQL[] =
    "SELECT COALESCE((SELECT f.permite_excluir_instrucoes FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(TRIM(session_user))), 0)\n"
    "       permite_excluir_instrucoes,\n"
    "       velmo_fin.pkg_instrucao_cobranca__permissao_usuario(CAST(:CODIGO AS numeric)) permissao_usuario";
const char Q_UltimaInstrucaoAtualizaTitulo_SQL[] =
    "SELECT max(it.data_criacao) FROM velmo_fin.instrucao_titulo it\n"
    "  JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao\n"
    " WHERE it.sequencial_titulo_receber = CAST(:SEQUENCIAL AS numeric) AND ic.atualiza_titulo = 1";
const char InstrucaoCobranca_SQL[] =
    "SELECT ic.tipo_complemento, ic.descricao, ic.complemento,\n"
    "       velmo_fin.pkg_instrucao_cobranca__permissao_usuario(ic.codigo_instrucao) permissao\n"
    "FROM velmo_fin.instrucao_cobranca ic\n"
    "WHERE ic.codigo_instrucao = CAST(:CODIGO AS numeric) AND ic.visivel_titulo_receber = 1";
const char PesquisaInstrucaoCobranca_SQL[] =
    "SELECT ic.descricao \"Descrição\", ic.codigo_instrucao \"Código\"\n"
    "FROM velmo_fin.Instrucao_Cobranca ic\n"
    "WHERE upper(ic.descricao) LIKE :WordSearch AND ic.visivel_titulo_receber = 1\n"
    "  AND velmo_fin.pkg_instrucao_cobranca__permissao_usuario(ic.codigo_instrucao) = 1\n"
    "ORDER BY ic.descricao";

VELMO_SQL_CATALOG(TituloReceberInstrucao, Q_Instrucao_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, Upd_Instrucao_Insert_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, Upd_Instrucao_Modify_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, Upd_Instrucao_Delete_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, InstrucaoCobranca_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, Q_PermissaoExcluirInstrucao_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, Q_UltimaInstrucaoAtualizaTitulo_SQL);
VELMO_SQL_CATALOG(TituloReceberInstrucao, PesquisaInstrucaoCobranca_SQL);

}  // namespace receivables
