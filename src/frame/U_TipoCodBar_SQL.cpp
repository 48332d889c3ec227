#include "frame/U_TipoCodBar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace velmo {

const char Q_TipoCodBar_SQL[] =
    "SELECT t.* --PRG# 3467\n"
    "FROM velmo_fin.tipo_codbar t\n"
    "WHERE t.codigo_banco = :CODIGO_BANCO\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY t.id_tipo_codbar";
const char UPD_TipoCodBar_Insert_SQL[] =
    "INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
    "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)";
const char UPD_TipoCodBar_Modify_SQL[] =
    "UPDATE velmo_fin.tipo_codbar SET id_tipo_codbar = :ID_TIPO_CODBAR, codigo_banco = :CODIGO_BANCO, "
    "descricao = :DESCRICAO, codigo_barra_padrao = :CODIGO_BARRA_PADRAO WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR";
const char UPD_TipoCodBar_Delete_SQL[] = "DELETE FROM velmo_fin.tipo_codbar WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR";
const char ExisteOutroTipoCodBarPadrao_SQL[] =
    "SELECT count(1) qtde FROM velmo_fin.tipo_codbar\n"
    "WHERE codigo_banco = :CODIGO_BANCO AND id_tipo_codbar <> :ID_TIPO_CODBAR AND codigo_barra_padrao = 1";
const char ExcluiConfigBoletoDoTipo_SQL[] =
    " DELETE FROM VELMO_FIN.CONFIG_BOLETO\n"
    "  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR";

const char Q_Config_Boleto_SQL[] =
    "Select /*PRG# 3467*/ *\n"
    "From Velmo_Fin.v_Config_Boleto\n"
    "Where ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n"
    "Order by Tipo, Ordem";
const char UPD_Config_Boleto_Insert_SQL[] =
    "INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, "
    "nome_campo, posicao, tamanho, tipo) VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :ORDEM, "
    ":DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)";
const char UPD_Config_Boleto_Modify_SQL[] =
    "UPDATE velmo_fin.config_boleto SET sequencial_config_boleto = :SEQUENCIAL_CONFIG_BOLETO, "
    "id_tipo_codbar = :ID_TIPO_CODBAR, codigo_banco = :CODIGO_BANCO, ordem = :ORDEM, descricao = :DESCRICAO, "
    "nome_campo = :NOME_CAMPO, posicao = :POSICAO, tamanho = :TAMANHO, tipo = :TIPO "
    "WHERE sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO";
const char UPD_Config_Boleto_Delete_SQL[] =
    "DELETE FROM velmo_fin.config_boleto WHERE sequencial_config_boleto = :OLD_SEQUENCIAL_CONFIG_BOLETO";
const char ProximaOrdemConfigBoleto_SQL[] =
    "Select /*PRG# 3467*/ coalesce(max(ordem),0)+1 ordem\n"
    "From Velmo_Fin.Config_Boleto\n"
    "Where ID_TIPO_CODBAR = CAST(:ID_TIPO_CODBAR AS numeric) And Tipo = CAST(:TIPO AS numeric)";
const char NomeCampoValido_SQL[] =
    "SELECT /*PRG# 3467*/ 1 FROM information_schema.columns\n"
    "WHERE table_schema = 'velmo_fin' AND table_name = 'titulo_pagar_modalidade'\n"
    "  AND upper(CAST(column_name AS varchar)) = CAST(:NOME_CAMPO AS varchar)";
const char PesquisaNomeCampo_SQL[] =
    "SELECT /*PRG# 3496*/ upper(CAST(column_name AS varchar)) \"Nome do Campo\"\n"
    "  FROM information_schema.columns\n"
    " WHERE table_schema = 'velmo_fin' AND table_name = 'titulo_pagar_modalidade'\n"
    " ORDER BY ordinal_position";

const char PesquisaBancoDestino_SQL[] =
    "SELECT /*PRG #3564*/ Nome \"Nome\", codigo_banco \"Código\" FROM VELMO_FIN.Banco\n"
    " WHERE nome like :wordsearch";
const char CopiaTipoCodBar_SQL[] =
    "SELECT /*PRG #3564*/ velmo_fin.pkg_tipo_codbar__copia_tipo(CAST(:id_tipo_codbar_origem AS numeric), "
    "CAST(:Codigo_Banco_Destino AS numeric)) id_tipo_codbar";

VELMO_SQL_CATALOG(TipoCodBar, Q_TipoCodBar_SQL);
VELMO_SQL_CATALOG(TipoCodBar, UPD_TipoCodBar_Insert_SQL);
VELMO_SQL_CATALOG(TipoCodBar, UPD_TipoCodBar_Modify_SQL);
VELMO_SQL_CATALOG(TipoCodBar, UPD_TipoCodBar_Delete_SQL);
VELMO_SQL_CATALOG(TipoCodBar, ExisteOutroTipoCodBarPadrao_SQL);
VELMO_SQL_CATALOG(TipoCodBar, ExcluiConfigBoletoDoTipo_SQL);
VELMO_SQL_CATALOG(TipoCodBar, Q_Config_Boleto_SQL);
VELMO_SQL_CATALOG(TipoCodBar, UPD_Config_Boleto_Insert_SQL);
VELMO_SQL_CATALOG(TipoCodBar, UPD_Config_Boleto_Modify_SQL);
VELMO_SQL_CATALOG(TipoCodBar, UPD_Config_Boleto_Delete_SQL);
VELMO_SQL_CATALOG(TipoCodBar, ProximaOrdemConfigBoleto_SQL);
VELMO_SQL_CATALOG(TipoCodBar, NomeCampoValido_SQL);
VELMO_SQL_CATALOG(TipoCodBar, PesquisaNomeCampo_SQL);
VELMO_SQL_CATALOG(TipoCodBar, PesquisaBancoDestino_SQL);
VELMO_SQL_CATALOG(TipoCodBar, CopiaTipoCodBar_SQL);

}  // namespace velmo
