/*
 * Holds the SQL of the cargo manifest list, its items, the bill and note lookups and the print,
 * and enters each text in the ManifestoCarga catalogue. The list and the items each pair a SELECT
 * with insert, modify and delete texts that bind one parameter per stored column, plus an OLD_
 * parameter for the key that finds the row. The remaining texts run on their own: next number,
 * bill lookup and search, note fetch, item insert and the changes of situacao. Those changes
 * filter by key alone, so a check of the current situacao has to come before them.
 */
#include "freight/U_ManifestoCarga_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace freight {

// The bill and its two parties come through LEFT JOINs, so a manifest without a bill still shows,
// with those columns null. The three situation slots are interchangeable inside the IN list:
// binding 'G', 'I' and a blank leaves out the 'C' rows.
const char Q_ManifestoCarga_SQL[] =
    "SELECT /*PRG# 14961*/ m.id_manifesto_carga, m.numero_manifesto, m.data_emissao, m.situacao, m.usuario_emissao, "
    "m.usuario_cancelamento, m.data_cancelamento, m.motivo_cancelamento, m.usuario_reemissao, m.observacao, "
    "m.id_frete_ctrc, m.codigo_empresa, f.numero_ctrc, f.valor_total, r.nome remetente, d.nome destinatario "
    "FROM velmo_pec.manifesto_carga m LEFT JOIN velmo_pec.frete_ctrc f ON f.id_frete_ctrc = m.id_frete_ctrc "
    "LEFT JOIN velmo_ven.entidade r ON r.id_entidade = f.id_entidade_remetente "
    "LEFT JOIN velmo_ven.entidade d ON d.id_entidade = f.id_entidade_destinatario "
    "WHERE m.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "AND m.situacao IN (CAST(:GERADAS AS varchar), CAST(:IMPRESSOS AS varchar), CAST(:CANCELADOS AS varchar)) "
    "ORDER BY m.numero_manifesto";
// The key is bound by the caller, not drawn here. The observation is stored in upper case, so the
// saved text can differ from the typed one until the row is read again. The timestamp(0) cast
// rounds to whole seconds: 10:15:30.6 is kept as 10:15:31.
const char Upd_ManifestoCarga_Insert_SQL[] =
    "INSERT INTO /*PRG# 14961*/ velmo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, "
    "usuario_emissao, usuario_cancelamento, data_cancelamento, motivo_cancelamento, usuario_reemissao, observacao, "
    "id_frete_ctrc, codigo_empresa) VALUES (CAST(:ID_MANIFESTO_CARGA AS numeric), CAST(:NUMERO_MANIFESTO AS numeric), "
    "CAST(:DATA_EMISSAO AS timestamp(0)), CAST(:SITUACAO AS varchar), CAST(:USUARIO_EMISSAO AS varchar), "
    "CAST(:USUARIO_CANCELAMENTO AS varchar), CAST(:DATA_CANCELAMENTO AS timestamp(0)), CAST(:MOTIVO_CANCELAMENTO AS varchar), "
    "CAST(:USUARIO_REEMISSAO AS varchar), upper(CAST(:OBSERVACAO AS varchar)), CAST(:ID_FRETE_CTRC AS numeric), "
    "CAST(:CODIGO_EMPRESA AS numeric))";
// Every column is written, situacao and the cancellation columns included. A row read before one
// of the situacao updates further down must be read again before it is posted, or its old values
// go back into the table.
const char Upd_ManifestoCarga_Modify_SQL[] =
    "UPDATE /*PRG# 14961*/ velmo_pec.manifesto_carga SET id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric), "
    "numero_manifesto = CAST(:NUMERO_MANIFESTO AS numeric), data_emissao = CAST(:DATA_EMISSAO AS timestamp(0)), "
    "situacao = CAST(:SITUACAO AS varchar), usuario_emissao = CAST(:USUARIO_EMISSAO AS varchar), "
    "usuario_cancelamento = CAST(:USUARIO_CANCELAMENTO AS varchar), data_cancelamento = CAST(:DATA_CANCELAMENTO AS timestamp(0)), "
    "motivo_cancelamento = CAST(:MOTIVO_CANCELAMENTO AS varchar), usuario_reemissao = CAST(:USUARIO_REEMISSAO AS varchar), "
    "observacao = upper(CAST(:OBSERVACAO AS varchar)), id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric), "
    "codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "WHERE id_manifesto_carga = CAST(:OLD_ID_MANIFESTO_CARGA AS numeric)";
const char Upd_ManifestoCarga_Delete_SQL[] =
    "DELETE FROM /*PRG# 14961*/ velmo_pec.manifesto_carga WHERE id_manifesto_carga = CAST(:OLD_ID_MANIFESTO_CARGA AS numeric)";
// The inner join hides an item whose note row is gone, while a missing customer only leaves
// razao_social null. The item key as second sort column keeps items with equal note numbers in a
// fixed order.
const char Q_ManifestoCargaItem_SQL[] =
    "SELECT /*PRG# 14961*/ i.id_item_manifesto_carga, i.sequencial_nota_saida, i.valor_nota, i.id_manifesto_carga, "
    "ns.nota_saida, c.razao_social FROM velmo_pec.item_manifesto_carga i "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "WHERE i.id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric) ORDER BY ns.nota_saida, i.id_item_manifesto_carga";
const char Upd_ManifestoCargaItem_Insert_SQL[] =
    "INSERT INTO /*PRG# 14961*/ velmo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, "
    "id_manifesto_carga) VALUES (CAST(:ID_ITEM_MANIFESTO_CARGA AS numeric), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "CAST(:VALOR_NOTA AS numeric), CAST(:ID_MANIFESTO_CARGA AS numeric))";
// The item's own key is not in the SET list, so an edit cannot renumber it. The note number and
// customer name shown in the grid belong to joined tables and are not written.
const char Upd_ManifestoCargaItem_Modify_SQL[] =
    "UPDATE /*PRG# 14961*/ velmo_pec.item_manifesto_carga SET sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "valor_nota = CAST(:VALOR_NOTA AS numeric), id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric) "
    "WHERE id_item_manifesto_carga = CAST(:OLD_ID_ITEM_MANIFESTO_CARGA AS numeric)";
const char Upd_ManifestoCargaItem_Delete_SQL[] =
    "DELETE FROM /*PRG# 14961*/ velmo_pec.item_manifesto_carga "
    "WHERE id_item_manifesto_carga = CAST(:OLD_ID_ITEM_MANIFESTO_CARGA AS numeric)";
// On an empty table max gives null, COALESCE turns it into 0 and the first number is 1; with 41 as
// the highest, the result is 42.
const char ProximoManifesto_SQL[] =
    "SELECT /*PRG# 14961*/ COALESCE(max(m.numero_manifesto), 0) + 1 FROM velmo_pec.manifesto_carga m";
// A bill number may occur more than once in a company: the latest emission date wins and the
// higher key breaks a tie. An unknown number gives no row.
const char Q_FreteManifesto_SQL[] =
    "SELECT /*PRG# 14961*/ f.id_frete_ctrc, f.notas_manifesto FROM velmo_pec.frete_ctrc f "
    "WHERE f.numero_ctrc = CAST(:NUMERO_CTRC AS numeric) AND f.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "ORDER BY f.data_emissao DESC, f.id_frete_ctrc DESC LIMIT 1";
// The quoted aliases keep their case and accents, so code that reads a column by name must spell
// it exactly so. A null quempaga falls to the ELSE branch and shows 'A Pagar', which just fits
// varchar(7).
const char Pesquisa_FreteManifesto_SQL[] =
    "SELECT /*PRG# 14961*/ f.id_frete_ctrc \"Chave\", f.numero_ctrc \"Número\", f.data_emissao \"Data Emissão\", "
    "r.nome \"Remetente\", d.nome \"Destinatário\", f.peso_frete \"Peso Frete\", f.valor_total \"Valor Total\", "
    "CAST(CASE WHEN f.quempaga = 0 THEN 'Pago' ELSE 'A Pagar' END AS varchar(7)) \"Situção\" "
    "FROM velmo_pec.frete_ctrc f LEFT JOIN velmo_ven.entidade r ON r.id_entidade = f.id_entidade_remetente "
    "LEFT JOIN velmo_ven.entidade d ON d.id_entidade = f.id_entidade_destinatario "
    "WHERE f.codigo_empresa = CAST(:EMPRESA AS numeric) ORDER BY f.data_emissao DESC, f.numero_ctrc DESC";
// The check for notes already present compares the note's key, not its number. If the manifest
// holds key 10 with number 500, another note 500 with key 11 is still returned. An empty array
// matches nothing.
const char Q_NotasManifesto_SQL[] =
    "SELECT /*PRG# 14961*/ ns.sequencial_nota_saida, ns.nota_saida, ns.valor_total, c.razao_social "
    "FROM velmo_mat.nota_saida ns LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "WHERE ns.nota_saida = ANY (CAST(:NOTAS AS numeric[])) AND ns.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_pec.item_manifesto_carga i WHERE i.id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric) "
    "AND i.sequencial_nota_saida = ns.sequencial_nota_saida) ORDER BY ns.nota_saida, ns.sequencial_nota_saida";
// Here the key comes from the sequence, unlike the grid's insert above, which binds it. The value
// is copied into the item, whereas the print reads the total from the note itself.
const char InsereItemManifesto_SQL[] =
    "INSERT INTO /*PRG# 14961*/ velmo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, "
    "id_manifesto_carga) VALUES (nextval('velmo_pec.sq_item_manifesto_carga'), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "CAST(:VALOR_NOTA AS numeric), CAST(:ID_MANIFESTO_CARGA AS numeric))";
// The cancellation time comes from the database, not from the workstation. The reason column is
// not touched here and has to be saved separately.
const char CancelaManifesto_SQL[] =
    "UPDATE /*PRG# 14961*/ velmo_pec.manifesto_carga SET situacao = 'C', data_cancelamento = velmo.sysdate(), "
    "usuario_cancelamento = CAST(:USUARIO AS varchar) WHERE id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric)";
// Only situacao changes: any cancellation user, date and reason stay in the row.
const char LiberaManifesto_SQL[] =
    "UPDATE /*PRG# 14961*/ velmo_pec.manifesto_carga SET situacao = 'G' "
    "WHERE id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric)";
const char ManifestoImpresso_SQL[] =
    "UPDATE /*PRG# 14961*/ velmo_pec.manifesto_carga SET situacao = 'I' "
    "WHERE id_manifesto_carga = CAST(:ID_MANIFESTO_CARGA AS numeric)";
// A manifest without items gives no rows, because bill, items and notes are inner joins. The
// company printed is the note's, not the manifest's, and its city is null when the company is not
// found.
const char Q_ImpressaoManifesto_SQL[] =
    "SELECT /*PRG# 14961*/ f.numero_ctrc, CAST('U' AS varchar(1)) serie_conhecimento, ns.nota_saida, "
    "ns.serie serie_nota, ns.valor_total, f.placa, m.numero_manifesto, m.observacao, cl.razao_social cliente, "
    "e.razao_social empresa, ce.descricao cidade_empresa "
    "FROM velmo_pec.manifesto_carga m JOIN velmo_pec.frete_ctrc f ON f.id_frete_ctrc = m.id_frete_ctrc "
    "JOIN velmo_pec.item_manifesto_carga i ON i.id_manifesto_carga = m.id_manifesto_carga "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida "
    "LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade "
    "WHERE m.id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric) ORDER BY ns.nota_saida, i.id_item_manifesto_carga";

// Each text above has one line here; a text added above should get its own.
VELMO_SQL_CATALOG(ManifestoCarga, Q_ManifestoCarga_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Upd_ManifestoCarga_Insert_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Upd_ManifestoCarga_Modify_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Upd_ManifestoCarga_Delete_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Q_ManifestoCargaItem_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Upd_ManifestoCargaItem_Insert_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Upd_ManifestoCargaItem_Modify_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Upd_ManifestoCargaItem_Delete_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, ProximoManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Q_FreteManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Pesquisa_FreteManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Q_NotasManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, InsereItemManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, CancelaManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, LiberaManifesto_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, ManifestoImpresso_SQL);
VELMO_SQL_CATALOG(ManifestoCarga, Q_ImpressaoManifesto_SQL);

}  // namespace freight
