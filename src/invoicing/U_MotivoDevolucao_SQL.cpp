#include "invoicing/U_MotivoDevolucao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

const char Q_MotivoDevolucao_SQL[] =
    "SELECT /*PRG#5134*/ m.codigo_motivo_devolucao_venda, m.descricao, m.quebra_peso, m.confirmar_motivo, "
    "m.id_setor_ocorrencia_devolucao, m.ativo, m.gera_entrada_estoque, m.efetua_abatimento_titulo, "
    "m.codigo_baixa_devolucao, m.deduzir_cota_venda, m.gera_debito_comissao_agente, m.instrucao_cobranca_com_envio, "
    "m.instrucao_cobranca_sem_envio, "
    "CAST(CASE WHEN m.quebra_peso = 0 THEN 'Não' ELSE 'Sim' END AS varchar(3)) AS descricao_quebra_peso, "
    "CAST(CASE WHEN m.confirmar_motivo = 0 THEN 'Não' ELSE 'Sim' END AS varchar(3)) AS descricao_confirmar "
    "FROM velmo_ven.motivo_devolucao_venda m WHERE m.ativo = :ATIVO "
    "/* Clausula ORDER BY */ ORDER BY m.codigo_motivo_devolucao_venda";
const char Upd_MotivoDevolucao_Insert_SQL[] =
    "INSERT INTO /*PRG#5134*/ velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, "
    "confirmar_motivo, id_setor_ocorrencia_devolucao, ativo) VALUES (CAST(:CODIGO_MOTIVO_DEVOLUCAO_VENDA AS numeric), "
    "CAST(:DESCRICAO AS varchar), CAST(:QUEBRA_PESO AS numeric), CAST(:CONFIRMAR_MOTIVO AS numeric), "
    "CAST(:ID_SETOR_OCORRENCIA_DEVOLUCAO AS numeric), CAST(:ATIVO AS numeric))";
const char Upd_MotivoDevolucao_Modify_SQL[] =
    "UPDATE /*PRG#5134*/ velmo_ven.motivo_devolucao_venda SET descricao = CAST(:DESCRICAO AS varchar), "
    "quebra_peso = CAST(:QUEBRA_PESO AS numeric), confirmar_motivo = CAST(:CONFIRMAR_MOTIVO AS numeric), "
    "id_setor_ocorrencia_devolucao = CAST(:ID_SETOR_OCORRENCIA_DEVOLUCAO AS numeric), ativo = CAST(:ATIVO AS numeric) "
    "WHERE codigo_motivo_devolucao_venda = CAST(:OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA AS numeric)";
const char Upd_MotivoDevolucao_Delete_SQL[] =
    "DELETE FROM /*PRG#5134*/ velmo_ven.motivo_devolucao_venda "
    "WHERE codigo_motivo_devolucao_venda = CAST(:OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA AS numeric)";
const char Q_Setor_SQL[] =
    "SELECT /*PRG#5134*/ s.id_setor_ocorrencia_devolucao, s.descricao FROM velmo_ven.setor_ocorrencia_devolucao s "
    "ORDER BY s.descricao";

VELMO_SQL_CATALOG(MotivoDevolucao, Q_MotivoDevolucao_SQL);
VELMO_SQL_CATALOG(MotivoDevolucao, Upd_MotivoDevolucao_Insert_SQL);
VELMO_SQL_CATALOG(MotivoDevolucao, Upd_MotivoDevolucao_Modify_SQL);
VELMO_SQL_CATALOG(MotivoDevolucao, Upd_MotivoDevolucao_Delete_SQL);
VELMO_SQL_CATALOG(MotivoDevolucao, Q_Setor_SQL);

}  // namespace invoicing
