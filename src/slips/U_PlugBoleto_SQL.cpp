/*
 * Holds the SQL that ties receivable titles to the online slip service: it reads an account's
 * remittance type, stores or clears the service's identifier on a title, logs an exchange and
 * keeps a slip with its title. The texts are constants with named parameters and run nothing
 * themselves; whoever uses them binds and executes them.
 */
#include "slips/U_PlugBoleto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

const char PlugBoleto_TipoRemessaConta_SQL[] =
    "SELECT /*PRG#9071*/ tipo_remessa FROM velmo_fin.conta_corrente WHERE sequencial_conta_corrente = :sq";
// Identifier and remittance type are set in one statement, so a title takes both from the same
// registration.
const char PlugBoleto_AtualizaIntegracao_SQL[] =
    "UPDATE /*PRG#9071*/ velmo_fin.titulo_receber SET id_integracao_plugboleto = :id_integracao, tipo_remessa = :tipo_remessa "
    "WHERE sequencial_titulo_receber = :sequencial_titulo_receber";
// A slip discarded at the service no longer stands for its title, which may be registered again.
const char PlugBoleto_LimpaIntegracao_SQL[] =
    "UPDATE /*PRG#9071*/ velmo_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE id_integracao_plugboleto = :id_integracao";
// PostgreSQL resolves a procedure by its argument types, so the casts fix the signature whatever
// type each parameter is bound with.
const char PlugBoleto_InserirLog_SQL[] =
    "CALL velmo_fin.pkg_historico_plugboleto__inserir_log(CAST(:p_sequencial_titulo_receber AS numeric), "
    "CAST(:p_json AS text), CAST(:p_json_retorno AS text), CAST(:p_resultado AS varchar), CAST(:p_mensagem AS text))";
// Only the presence of a row matters: an empty result means the title has no stored slip.
const char PlugBoleto_BoletoJaGravado_SQL[] =
    "SELECT /*PRG#9071*/ sequencial_titulo_receber FROM velmo_fin.titulo_receber_boleto "
    "WHERE sequencial_titulo_receber = :sequencial_titulo_receber LIMIT 1";
// Key, user and creation time come from the server and are not bound.
const char PlugBoleto_GravaBoletoPDF_SQL[] =
    "INSERT /*PRG#9071*/ INTO velmo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, "
    "boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto, justificativa) "
    "VALUES (nextval('velmo_fin.sq_titulo_receber_boleto'), :sequencial_titulo_receber, :nome_arquivo, :boleto_impresso, "
    "current_user, velmo.sysdate(), :origem, CAST(:valor_boleto AS numeric), :justificativa)";

VELMO_SQL_CATALOG(PlugBoleto, PlugBoleto_TipoRemessaConta_SQL);
VELMO_SQL_CATALOG(PlugBoleto, PlugBoleto_AtualizaIntegracao_SQL);
VELMO_SQL_CATALOG(PlugBoleto, PlugBoleto_LimpaIntegracao_SQL);
VELMO_SQL_CATALOG(PlugBoleto, PlugBoleto_InserirLog_SQL);
VELMO_SQL_CATALOG(PlugBoleto, PlugBoleto_BoletoJaGravado_SQL);
VELMO_SQL_CATALOG(PlugBoleto, PlugBoleto_GravaBoletoPDF_SQL);

}  // namespace slips
