/*
 * Supplies the PostgreSQL texts behind the freight bill screen: the bill list, the statements that
 * save its record, the lookups, the state changes and the calls to database procedures. The list
 * and the save are a pair: a column leaves the query under an alias and comes back as the
 * parameter of the same name, so renaming one side means renaming the other. Each parameter is
 * wrapped in a CAST, which gives it a definite type even when it arrives as NULL. Saving does not
 * move a bill through its states; separate updates on situacao, liberado and alterado do that.
 * Every text is registered in the SQL catalog at the end.
 */
#include "freight/U_Fretes_CTRC_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace freight {

// The bill's own columns the list reads and the record writes (the plate's state is the list's
// UF_PLACA_V; UF_PLACA is the plate city's).
#define FRETE_COLUNAS                                                                                          \
    "f.id_frete_ctrc, f.codigo_empresa, f.empresa_origem_frete, f.numero_ctrc, f.serie, "                       \
    "CAST(date_trunc('day', f.data_emissao) AS timestamp(0)) data_emissao, f.data_retorno, "                     \
    "f.data_previsao_entrega, f.situacao, f.situacao_cte, f.liberado, f.alterado, f.tipo_conhecimento, "        \
    "f.tipo_servico, f.tipo_frete, f.tipo_preco, f.quempaga, f.tipo_viagem, f.codigo_frete, f.id_preco_frete, " \
    "CAST(CASE WHEN f.codigo_natureza_operacao IS NULL THEN NULL "                                             \
    "WHEN f.codigo_natureza_operacao = trunc(f.codigo_natureza_operacao) "                                     \
    "THEN trim(to_char(f.codigo_natureza_operacao, '9999')) "                                                  \
    "ELSE trim(to_char(f.codigo_natureza_operacao, '9999.9')) END AS varchar(10)) codigo_natureza_operacao, "   \
    "f.situacao_tributacao_icms, f.aliquota_reducao, f.id_entidade_remetente, f.id_entidade_destinatario, "    \
    "f.id_entidade_consignatario, f.propriedade_rural_remetente, f.propriedade_rural_destinatario, "           \
    "f.id_propriedade_remetente, f.id_propriedade_destinatario, f.endereco_destinatario, "                     \
    "f.cidade_destinatario, f.uf_destinatario, f.endereco_consignatario, f.cidade_consignatario, "             \
    "f.uf_consignatario, f.id_cidade_coleta, f.id_cidade_entrega, f.id_natureza_carga, f.qtde_volumes, "       \
    "f.especie, f.peso_fatura, f.m3_litros, f.total_fatura, f.unidade_medida, f.peso_frete, "                  \
    "round(f.valor_subtotal, 2) valor_subtotal, f.valor_sec_cat, f.valor_despesas, f.valor_pedagio, "          \
    "f.valor_outros, round(f.valor_total, 2) valor_total, round(f.base_calculo, 2) base_calculo, f.aliquota, " \
    "f.valor_icms, f.marca_veiculo, f.placa, f.placa_carreta, f.uf_placa uf_placa_v, f.id_cidade_placa, "      \
    "f.codigo_veiculo, f.transportadora, f.codigo_motorista, f.id_viagem_transportadora, "                     \
    "f.sequencial_nota_saida, COALESCE(f.nota_saida_transportada, ns.nota_saida, 0) nota_saida_transportada, " \
    "f.serie_nf_transportada, f.emissao_nf_transportada, f.total_nf_transportada, f.modelo_nf_transportada, "  \
    "f.nota_propria, f.numero_rntrc, f.seguradora, f.numero_apolice, f.averbacao, f.responsavel_seguro, "      \
    "f.observacao, f.data_inclusao, f.usuario_inclusao, f.usuario_alteracao, f.data_cancelamento, "            \
    "f.usuario_cancelamento, f.sequencial_nota_entrada, f.sequencial_nota_saida_frete"

// A macro and not a constant, so that the compiler can join it with further literals. The query is
// wrapped as the derived table "fretes", which lets a suffix filter on output aliases. Sender,
// recipient, both cities and the cargo nature are inner joins: a bill lacking one of them is not
// listed. The other tables are LEFT JOINs and just leave NULLs. The city of sender and recipient
// comes from the city table first, then from the entity's own text. pago_pagar is NULL for a
// quempaga other than 0, 1 or 3.
#define Q_FRETES_TEXTO \
    "SELECT/*PRG# 5128*/ * FROM(\n" \
    "SELECT " FRETE_COLUNAS ",\n" \
    " rem.nome nome_remetente, concat(rem.endereco, ' ', rem.numero) end_remetente, " \
    "COALESCE(crem.descricao, rem.cidade) cid_remetente, rem.uf uf_remetente, rem.cpf_cnpj cpf_cnpj_remetente, " \
    "rem.inscricao_estadual rg_insc_remetente,\n" \
    " des.nome nome_destinatario, concat(des.endereco, ' ', des.numero) end_destin, " \
    "COALESCE(cdes.descricao, des.cidade) cid_destin, des.uf uf_destin, des.cpf_cnpj cpf_cnpj_destinatario, " \
    "des.inscricao_estadual rg_insc_destinatario,\n" \
    " con.nome nome_consignatario, con.cpf_cnpj cpf_cnpj_consignatario, con.inscricao_estadual rg_insc_consignatario,\n" \
    " col.descricao cidade_coleta, col.uf uf_coleta, ent.descricao cidade_entrega, ent.uf uf_entrega,\n" \
    " cpl.descricao cidade_placa, cpl.uf uf_placa,\n" \
    " nc.descricao descricao_natureza,\n" \
    " ns.codigo_empresa empresa_nota, ns.nota_saida, ns.sequencial_romaneio,\n" \
    " tr.razao_social razao_social_transportadora, tr.endereco endereco_transportadora, " \
    "ctr.descricao cidade_transportadora, tr.cgc cgc_transportadora, tr.fone telefone_transportadora,\n" \
    " mo.nome nome_motorista, emo.cnh cnh_motorista, COALESCE(emo.cpf_cnpj, mo.cpf) cpf_motorista, " \
    "emo.inscricao_estadual rg_motorista, emo.telefone fone_motorista,\n" \
    " CAST(CASE WHEN eq.codigo_equipamento IS NOT NULL " \
    "THEN substr(velmo_fro.descricao_equipamento(eq.codigo_equipamento), 1, 30) END AS varchar(30)) descricao_veiculo,\n" \
    " CAST(CASE f.quempaga WHEN 0 THEN 'Pago' WHEN 1 THEN 'A Pagar' WHEN 3 THEN 'Pago por' END AS varchar(10)) pago_pagar,\n" \
    " CAST(CASE f.unidade_medida WHEN 0 THEN 'M3' WHEN 1 THEN 'KG' WHEN 2 THEN 'TON' WHEN 3 THEN 'UNIDADE' " \
    "WHEN 4 THEN 'LITROS' END AS varchar(10)) descricao_unidade\n" \
    "FROM velmo_pec.frete_ctrc f\n" \
    "JOIN velmo_ven.entidade rem ON rem.id_entidade = f.id_entidade_remetente\n" \
    "LEFT JOIN velmo_fin.cidade crem ON crem.id_cidade = rem.codigo_cidade\n" \
    "JOIN velmo_ven.entidade des ON des.id_entidade = f.id_entidade_destinatario\n" \
    "LEFT JOIN velmo_fin.cidade cdes ON cdes.id_cidade = des.codigo_cidade\n" \
    "LEFT JOIN velmo_ven.entidade con ON con.id_entidade = f.id_entidade_consignatario\n" \
    "JOIN velmo_fin.cidade col ON col.id_cidade = f.id_cidade_coleta\n" \
    "JOIN velmo_fin.cidade ent ON ent.id_cidade = f.id_cidade_entrega\n" \
    "LEFT JOIN velmo_fin.cidade cpl ON cpl.id_cidade = f.id_cidade_placa\n" \
    "JOIN velmo_pec.natureza_carga nc ON nc.id_natureza_carga = f.id_natureza_carga\n" \
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = f.sequencial_nota_saida\n" \
    "LEFT JOIN velmo_ven.transportadora tr ON tr.sequencial_transportadora = f.transportadora\n" \
    "LEFT JOIN velmo_fin.cidade ctr ON ctr.id_cidade = tr.codigo_cidade\n" \
    "LEFT JOIN velmo_rh.funcionario mo ON mo.codigo_funcionario = f.codigo_motorista\n" \
    "LEFT JOIN velmo_ven.entidade emo ON emo.id_entidade = mo.id_entidade\n" \
    "LEFT JOIN velmo_fro.equipamento eq ON eq.codigo_equipamento = f.codigo_veiculo\n" \
    "WHERE f.codigo_empresa = CAST(:EMPRESA AS numeric)\n" \
    "AND f.situacao IN (CAST(:Pendentes AS varchar), CAST(:Impressos AS varchar), CAST(:Cancelados AS varchar))\n" \
    "AND f.data_emissao BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp)\n" \
    "ORDER BY f.numero_ctrc, f.data_emissao\n" \
    ") fretes\n"

// The state filter takes three parameters; one that is NULL or holds an unused code simply matches
// nothing, which is how a state is left out. BETWEEN includes both ends. The save statements cut
// data_emissao to midnight, so a DATA_FINAL of midnight still includes the bills saved for that
// day, while a DATA_INICIAL of 08:00 would lose those of the first day.
const char Q_Fretes_SQL[] = Q_FRETES_TEXTO;
// The added WHERE stands outside the derived table, so it narrows the list and does not replace
// its filters: company, states and dates must still be bound, and a bill outside the period stays
// out even if its romaneio matches. SEQUENCIAL_ROMANEIO comes from the outgoing note through a
// LEFT JOIN, so a bill without a note has NULL there and never matches. The name is unquoted, and
// PostgreSQL folds it to the lower-case alias.
const char Q_Fretes_Romaneio_SQL[] = Q_FRETES_TEXTO "WHERE SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)\n";

// The columns the record writes, as the list's fields give them.
#define FRETE_VALORES_COMUNS                                                                                    \
    "codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric), empresa_origem_frete = CAST(:EMPRESA_ORIGEM_FRETE AS numeric), " \
    "numero_ctrc = CAST(:NUMERO_CTRC AS numeric), serie = CAST(:SERIE AS varchar), "                                 \
    "data_emissao = date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), data_retorno = CAST(:DATA_RETORNO AS timestamp), " \
    "data_previsao_entrega = CAST(:DATA_PREVISAO_ENTREGA AS timestamp), situacao_cte = CAST(:SITUACAO_CTE AS varchar), " \
    "tipo_conhecimento = CAST(:TIPO_CONHECIMENTO AS varchar), tipo_servico = CAST(:TIPO_SERVICO AS numeric), "        \
    "tipo_frete = CAST(:TIPO_FRETE AS varchar), tipo_preco = CAST(:TIPO_PRECO AS numeric), "                          \
    "quempaga = CAST(:QUEMPAGA AS numeric), tipo_viagem = CAST(:TIPO_VIAGEM AS varchar), "                            \
    "codigo_frete = COALESCE(CAST(:CODIGO_FRETE AS numeric), 0), id_preco_frete = CAST(:ID_PRECO_FRETE AS numeric), " \
    "codigo_natureza_operacao = trunc(CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)), "                                 \
    "situacao_tributacao_icms = CAST(:SITUACAO_TRIBUTACAO_ICMS AS numeric), aliquota_reducao = CAST(:ALIQUOTA_REDUCAO AS numeric), " \
    "id_entidade_remetente = CAST(:ID_ENTIDADE_REMETENTE AS numeric), id_entidade_destinatario = CAST(:ID_ENTIDADE_DESTINATARIO AS numeric), " \
    "id_entidade_consignatario = CAST(:ID_ENTIDADE_CONSIGNATARIO AS numeric), "                                        \
    "propriedade_rural_remetente = COALESCE(CAST(:PROPRIEDADE_RURAL_REMETENTE AS numeric), 0), "                      \
    "propriedade_rural_destinatario = COALESCE(CAST(:PROPRIEDADE_RURAL_DESTINATARIO AS numeric), 0), "                \
    "id_propriedade_remetente = CAST(:ID_PROPRIEDADE_REMETENTE AS numeric), id_propriedade_destinatario = CAST(:ID_PROPRIEDADE_DESTINATARIO AS numeric), " \
    "endereco_destinatario = CAST(:ENDERECO_DESTINATARIO AS varchar), cidade_destinatario = CAST(:CIDADE_DESTINATARIO AS varchar), " \
    "uf_destinatario = CAST(:UF_DESTINATARIO AS varchar), endereco_consignatario = CAST(:ENDERECO_CONSIGNATARIO AS varchar), " \
    "cidade_consignatario = CAST(:CIDADE_CONSIGNATARIO AS varchar), uf_consignatario = CAST(:UF_CONSIGNATARIO AS varchar), " \
    "id_cidade_coleta = CAST(:ID_CIDADE_COLETA AS numeric), id_cidade_entrega = CAST(:ID_CIDADE_ENTREGA AS numeric), " \
    "id_natureza_carga = CAST(:ID_NATUREZA_CARGA AS numeric), qtde_volumes = CAST(:QTDE_VOLUMES AS numeric), "       \
    "especie = CAST(:ESPECIE AS varchar), peso_fatura = CAST(:PESO_FATURA AS numeric), m3_litros = CAST(:M3_LITROS AS numeric), " \
    "total_fatura = CAST(:TOTAL_FATURA AS numeric), unidade_medida = CAST(:UNIDADE_MEDIDA AS numeric), "              \
    "peso_frete = CAST(:PESO_FRETE AS numeric), valor_subtotal = COALESCE(CAST(:VALOR_SUBTOTAL AS numeric), 0), "     \
    "valor_sec_cat = COALESCE(CAST(:VALOR_SEC_CAT AS numeric), 0), valor_despesas = COALESCE(CAST(:VALOR_DESPESAS AS numeric), 0), " \
    "valor_pedagio = COALESCE(CAST(:VALOR_PEDAGIO AS numeric), 0), valor_outros = COALESCE(CAST(:VALOR_OUTROS AS numeric), 0), " \
    "valor_total = COALESCE(CAST(:VALOR_TOTAL AS numeric), 0), base_calculo = COALESCE(CAST(:BASE_CALCULO AS numeric), 0), " \
    "aliquota = COALESCE(CAST(:ALIQUOTA AS numeric), 0), valor_icms = COALESCE(CAST(:VALOR_ICMS AS numeric), 0), "    \
    "marca_veiculo = CAST(:MARCA_VEICULO AS varchar), placa = CAST(:PLACA AS varchar), placa_carreta = CAST(:PLACA_CARRETA AS varchar), " \
    "uf_placa = CAST(:UF_PLACA_V AS varchar), id_cidade_placa = CAST(:ID_CIDADE_PLACA AS numeric), "                 \
    "codigo_veiculo = CAST(:CODIGO_VEICULO AS numeric), transportadora = CAST(:TRANSPORTADORA AS numeric), "         \
    "codigo_motorista = CAST(:CODIGO_MOTORISTA AS numeric), id_viagem_transportadora = CAST(:ID_VIAGEM_TRANSPORTADORA AS numeric), " \
    "sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), nota_saida_transportada = CAST(:NOTA_SAIDA_TRANSPORTADA AS numeric), " \
    "serie_nf_transportada = CAST(:SERIE_NF_TRANSPORTADA AS varchar), emissao_nf_transportada = CAST(:EMISSAO_NF_TRANSPORTADA AS timestamp), " \
    "total_nf_transportada = CAST(:TOTAL_NF_TRANSPORTADA AS numeric), modelo_nf_transportada = CAST(:MODELO_NF_TRANSPORTADA AS varchar), " \
    "nota_propria = CAST(:NOTA_PROPRIA AS numeric), numero_rntrc = CAST(:NUMERO_RNTRC AS varchar), "                 \
    "seguradora = CAST(:SEGURADORA AS varchar), numero_apolice = CAST(:NUMERO_APOLICE AS varchar), "                 \
    "averbacao = CAST(:AVERBACAO AS varchar), responsavel_seguro = CAST(:RESPONSAVEL_SEGURO AS numeric), "           \
    "observacao = CAST(:OBSERVACAO AS varchar), usuario_cancelamento = CAST(:USUARIO_CANCELAMENTO AS varchar)"

// Columns and values pair up by position, so a new column must go into the same place in both
// lists, and also into FRETE_COLUNAS and FRETE_VALORES_COMUNS to be read and updated. The caller
// supplies id_frete_ctrc, so the key must be known before the insert. situacao, alterado,
// data_inclusao and usuario_inclusao are not named here and are left to the table. Amounts from
// VALOR_SUBTOTAL to VALOR_ICMS turn NULL into 0, but weights and invoice totals stay NULL. The
// operation code loses its decimals: 5353.1 is stored as 5353.
const char Upd_Fretes_Insert_SQL[] =
    "INSERT INTO /*PRG# 14960*/ velmo_pec.frete_ctrc (id_frete_ctrc, liberado, codigo_empresa, empresa_origem_frete, "
    "numero_ctrc, serie, data_emissao, data_retorno, data_previsao_entrega, situacao_cte, tipo_conhecimento, "
    "tipo_servico, tipo_frete, tipo_preco, quempaga, tipo_viagem, codigo_frete, id_preco_frete, codigo_natureza_operacao, "
    "situacao_tributacao_icms, aliquota_reducao, id_entidade_remetente, id_entidade_destinatario, "
    "id_entidade_consignatario, propriedade_rural_remetente, propriedade_rural_destinatario, id_propriedade_remetente, "
    "id_propriedade_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario, endereco_consignatario, "
    "cidade_consignatario, uf_consignatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, qtde_volumes, "
    "especie, peso_fatura, m3_litros, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_sec_cat, "
    "valor_despesas, valor_pedagio, valor_outros, valor_total, base_calculo, aliquota, valor_icms, marca_veiculo, placa, "
    "placa_carreta, uf_placa, id_cidade_placa, codigo_veiculo, transportadora, codigo_motorista, id_viagem_transportadora, "
    "sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada, "
    "total_nf_transportada, modelo_nf_transportada, nota_propria, numero_rntrc, seguradora, numero_apolice, averbacao, "
    "responsavel_seguro, observacao, usuario_cancelamento) VALUES ("
    "CAST(:ID_FRETE_CTRC AS numeric), COALESCE(CAST(:LIBERADO AS numeric), 0), CAST(:CODIGO_EMPRESA AS numeric), "
    "CAST(:EMPRESA_ORIGEM_FRETE AS numeric), CAST(:NUMERO_CTRC AS numeric), CAST(:SERIE AS varchar), "
    "date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), CAST(:DATA_RETORNO AS timestamp), "
    "CAST(:DATA_PREVISAO_ENTREGA AS timestamp), CAST(:SITUACAO_CTE AS varchar), CAST(:TIPO_CONHECIMENTO AS varchar), "
    "CAST(:TIPO_SERVICO AS numeric), CAST(:TIPO_FRETE AS varchar), CAST(:TIPO_PRECO AS numeric), CAST(:QUEMPAGA AS numeric), "
    "CAST(:TIPO_VIAGEM AS varchar), COALESCE(CAST(:CODIGO_FRETE AS numeric), 0), CAST(:ID_PRECO_FRETE AS numeric), "
    "trunc(CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)), CAST(:SITUACAO_TRIBUTACAO_ICMS AS numeric), "
    "CAST(:ALIQUOTA_REDUCAO AS numeric), CAST(:ID_ENTIDADE_REMETENTE AS numeric), CAST(:ID_ENTIDADE_DESTINATARIO AS numeric), "
    "CAST(:ID_ENTIDADE_CONSIGNATARIO AS numeric), COALESCE(CAST(:PROPRIEDADE_RURAL_REMETENTE AS numeric), 0), "
    "COALESCE(CAST(:PROPRIEDADE_RURAL_DESTINATARIO AS numeric), 0), CAST(:ID_PROPRIEDADE_REMETENTE AS numeric), "
    "CAST(:ID_PROPRIEDADE_DESTINATARIO AS numeric), CAST(:ENDERECO_DESTINATARIO AS varchar), "
    "CAST(:CIDADE_DESTINATARIO AS varchar), CAST(:UF_DESTINATARIO AS varchar), CAST(:ENDERECO_CONSIGNATARIO AS varchar), "
    "CAST(:CIDADE_CONSIGNATARIO AS varchar), CAST(:UF_CONSIGNATARIO AS varchar), CAST(:ID_CIDADE_COLETA AS numeric), "
    "CAST(:ID_CIDADE_ENTREGA AS numeric), CAST(:ID_NATUREZA_CARGA AS numeric), CAST(:QTDE_VOLUMES AS numeric), "
    "CAST(:ESPECIE AS varchar), CAST(:PESO_FATURA AS numeric), CAST(:M3_LITROS AS numeric), CAST(:TOTAL_FATURA AS numeric), "
    "CAST(:UNIDADE_MEDIDA AS numeric), CAST(:PESO_FRETE AS numeric), COALESCE(CAST(:VALOR_SUBTOTAL AS numeric), 0), "
    "COALESCE(CAST(:VALOR_SEC_CAT AS numeric), 0), COALESCE(CAST(:VALOR_DESPESAS AS numeric), 0), "
    "COALESCE(CAST(:VALOR_PEDAGIO AS numeric), 0), COALESCE(CAST(:VALOR_OUTROS AS numeric), 0), "
    "COALESCE(CAST(:VALOR_TOTAL AS numeric), 0), COALESCE(CAST(:BASE_CALCULO AS numeric), 0), "
    "COALESCE(CAST(:ALIQUOTA AS numeric), 0), COALESCE(CAST(:VALOR_ICMS AS numeric), 0), CAST(:MARCA_VEICULO AS varchar), "
    "CAST(:PLACA AS varchar), CAST(:PLACA_CARRETA AS varchar), CAST(:UF_PLACA_V AS varchar), CAST(:ID_CIDADE_PLACA AS numeric), "
    "CAST(:CODIGO_VEICULO AS numeric), CAST(:TRANSPORTADORA AS numeric), CAST(:CODIGO_MOTORISTA AS numeric), "
    "CAST(:ID_VIAGEM_TRANSPORTADORA AS numeric), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "CAST(:NOTA_SAIDA_TRANSPORTADA AS numeric), CAST(:SERIE_NF_TRANSPORTADA AS varchar), "
    "CAST(:EMISSAO_NF_TRANSPORTADA AS timestamp), CAST(:TOTAL_NF_TRANSPORTADA AS numeric), "
    "CAST(:MODELO_NF_TRANSPORTADA AS varchar), CAST(:NOTA_PROPRIA AS numeric), CAST(:NUMERO_RNTRC AS varchar), "
    "CAST(:SEGURADORA AS varchar), CAST(:NUMERO_APOLICE AS varchar), CAST(:AVERBACAO AS varchar), "
    "CAST(:RESPONSAVEL_SEGURO AS numeric), CAST(:OBSERVACAO AS varchar), CAST(:USUARIO_CANCELAMENTO AS varchar))";

// Shares its assignments through FRETE_VALORES_COMUNS and adds the two columns that belong to a
// change. situacao and liberado are left out on purpose of the statement's scope: saving a record
// keeps the state the bill has in the table. The row is found by OLD_ID_FRETE_CTRC and the key
// itself is not assigned, so an edit cannot renumber a bill. ALTERADO has no COALESCE, so a NULL
// is stored as NULL. uf_placa takes UF_PLACA_V; binding UF_PLACA would store the state of the
// plate's city instead.
const char Upd_Fretes_Modify_SQL[] =
    "UPDATE /*PRG# 14960*/ velmo_pec.frete_ctrc SET " FRETE_VALORES_COMUNS ", "
    "alterado = CAST(:ALTERADO AS numeric), usuario_alteracao = CAST(:USUARIO_ALTERACAO AS varchar) "
    "WHERE id_frete_ctrc = CAST(:OLD_ID_FRETE_CTRC AS numeric)";

// A key that is NULL or no longer exists deletes nothing and raises no error; only the affected
// row count tells the difference.
const char Upd_Fretes_Delete_SQL[] =
    "DELETE FROM /*PRG# 14960*/ velmo_pec.frete_ctrc WHERE id_frete_ctrc = CAST(:OLD_ID_FRETE_CTRC AS numeric)";

// Lists just the companies for which permissao_empresa gives 1. The label pads the code to two
// digits, so company 5 reads "(05) " and then its name, and sorting by the label puts 5 before 12.
// FM removes the blank that to_char would otherwise keep for the sign. The label is built with ||,
// so a NULL razao_social makes all of it NULL. A company without a known city is kept, with a NULL
// cidade.
const char Q_Empresa_SQL[] =
    "SELECT /*PRG# 14960*/ * FROM (SELECT e.codigo_empresa, "
    "CAST('(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS varchar(120)) empresa, "
    "c.descricao cidade, e.uf, e.ramo_atividade FROM velmo_fis.empresa e "
    "LEFT JOIN velmo_fin.cidade c ON c.id_cidade = e.codigo_cidade "
    "WHERE velmo.permissao_empresa(e.codigo_empresa) = 1) empresas ORDER BY empresa";

// The supplier is an inner join on fornecedor_frete, so a company whose parameters name no valid
// freight supplier returns no row at all, and not a row with a NULL id_entidade. id_entidade is
// the entity of that supplier; fornecedor_titulo_frete is a separate parameter and plays no part
// in the join.
const char Q_Parametros_SQL[] =
    "SELECT /*PRG# 14960*/ p.fornecedor_titulo_frete, fo.id_entidade, p.serie, p.observacao_ctrc, p.icms_pago_tomador, "
    "p.especie_nota_frete, p.serie_nota_frete, p.controla_ctrc_empresa, p.utiliza_cte, p.identificacao_ambiente_cte, "
    "p.serie_cte FROM velmo_ven.parametros p "
    "JOIN velmo_mat.fornecedor fo ON fo.codigo_fornecedor = p.fornecedor_frete "
    "WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";

// The quoted aliases keep their capitals in PostgreSQL, unlike the other queries, so code that
// compares field names by case must use them exactly. The city is reached through the postal code:
// a property whose cep is not registered still returns its row, with NULL city and state. "CPF"
// holds the property's own cnpj_propriedade when there is one and the owner's cpf_cnpj otherwise.
// concat skips NULLs, so a missing number does not erase the street.
const char Q_PropriedadeRural_SQL[] =
    "SELECT /*PRG# 14960*/ pr.descricao \"Propriedade\", c.descricao \"Cidade\", c.uf \"UF\", "
    "concat(pr.endereco, ' ', pr.numero) \"Endereco\", pr.inscricao_produtor \"Inscricao\", "
    "COALESCE(pr.cnpj_propriedade, dono.cpf_cnpj) \"CPF\" FROM velmo_pec.propriedade_rural pr "
    "LEFT JOIN velmo_fin.cep cep ON cep.cep = pr.cep LEFT JOIN velmo_fin.cidade c ON c.id_cidade = cep.codigo_cidade "
    "LEFT JOIN velmo_ven.entidade dono ON dono.id_entidade = pr.id_entidade "
    "WHERE pr.id_propriedade_rural = CAST(:Propriedade AS numeric) ORDER BY pr.descricao, c.descricao";

// The rules of the cancellation are in the database procedure, and only the key is passed.
// PostgreSQL reports no row count for a CALL, so a count cannot serve as proof that something
// changed; errors raised by the procedure can.
const char CancelaFrete_SQL[] =
    "CALL /*PRG# 14960*/ velmo_pec.pkg_frete_ctrc__cancela_frete(CAST(:id_frete_ctrc AS numeric))";
// Works as the cancellation does: one key in, no rows back, so the bill has to be read again to
// see its new values.
const char DesfazerNota_SQL[] =
    "CALL /*PRG# 14960*/ velmo_pec.pkg_frete_ctrc__desfazer_nota(CAST(:id_frete_ctrc AS numeric))";
// Sets the bill to 'P' whatever its state was, as the WHERE tests nothing but the key; any
// condition on the earlier state belongs to the caller. liberado keeps its value here, which is
// the difference from LiberaAlteracao_SQL.
const char VoltaPendente_SQL[] =
    "UPDATE /*PRG# 14960*/ velmo_pec.frete_ctrc SET situacao = 'P', alterado = 1 "
    "WHERE id_frete_ctrc = CAST(:id_frete_ctrc AS numeric)";

// A yes or no question answered by the presence of a row: one row when the function gives 1, none
// when it gives 0 or NULL. A bill that does not exist also gives none, so an empty result alone
// does not prove that the bill is there.
const char Q_Verifica_Coligada_SQL[] =
    "SELECT /*PRG# 14960*/ f.id_frete_ctrc FROM velmo_pec.frete_ctrc f "
    "WHERE f.id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric) AND velmo_pec.pkg_frete_ctrc__coligada(f.id_frete_ctrc) = 1";
// Same form as the query above with another function; test for a row, as the id returned is the
// one passed in.
const char Q_Terceiros_SQL[] =
    "SELECT /*PRG# 14960*/ f.id_frete_ctrc FROM velmo_pec.frete_ctrc f "
    "WHERE f.id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric) AND velmo_pec.pkg_frete_ctrc__terceiros(f.id_frete_ctrc) = 1";
// The notes are counted in a subquery and not by a join, so a bill gives exactly one row: three
// notes give notas = 3, none gives 0. The cargo nature is a LEFT JOIN here, and a bill without one
// reads as inclui_titulo_pagar = 0.
const char Q_TitulosFrete_SQL[] =
    "SELECT /*PRG# 14960*/ (SELECT count(*) FROM velmo_pec.frete_ctrc_nota n WHERE n.id_frete_ctrc = f.id_frete_ctrc) notas, "
    "COALESCE(nc.inclui_titulo_pagar, 0) inclui_titulo_pagar, f.situacao_cte FROM velmo_pec.frete_ctrc f "
    "LEFT JOIN velmo_pec.natureza_carga nc ON nc.id_natureza_carga = f.id_natureza_carga "
    "WHERE f.id_frete_ctrc = CAST(:id_frete_ctrc AS numeric)";
// The ten arguments are matched by position, and the parameter names mean nothing to the
// procedure. Mind the order: the payable values come before the receivable ones at first, but the
// last two are reversed, empenho_receber before empenho_pagar. Both are numeric, so swapping them
// would raise no type error. The CASTs also let PostgreSQL pick the procedure by argument types
// when an optional value is NULL.
const char GeraNota_SQL[] =
    "CALL /*PRG# 14960*/ velmo_pec.pkg_frete_ctrc__gera_nota(CAST(:id_frete_ctrc AS numeric), "
    "CAST(:objeto_custo_pagar AS numeric), CAST(:observacao AS varchar), CAST(:vencimento_pagar AS timestamp), "
    "CAST(:objeto_custo_receber AS numeric), CAST(:especie_cobranca_receber AS numeric), "
    "CAST(:vencimento_receber AS timestamp), CAST(:observacao_receber AS varchar), CAST(:empenho_receber AS numeric), "
    "CAST(:empenho_pagar AS numeric))";
// Both columns change in one statement, so no reader sees a released bill with its old
// situacao_cte. Upd_Fretes_Modify_SQL writes situacao_cte from the record, so a record read before
// this update must be read again before it is saved, or the old value replaces 'D'.
const char LiberaEmissao_SQL[] =
    "UPDATE /*PRG# 14960*/ velmo_pec.frete_ctrc SET liberado = 1, situacao_cte = 'D' "
    "WHERE id_frete_ctrc = CAST(:id_frete_ctrc AS numeric)";
// From here on the list returns the bill only when one of its three state parameters holds 'I'.
const char Impresso_SQL[] =
    "UPDATE /*PRG# 14960*/ velmo_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc = CAST(:id_frete_ctrc AS numeric)";
// Gives one row per manifest item, with the bill and manifest columns repeated: manifests of three
// items and one item give four rows. Items and notes are inner joins, so a manifest without items
// does not appear. serie_conhecimento is the fixed text 'U', not the bill's serie. The company and
// its city are those of the outgoing note. The order keeps each manifest's rows together, and the
// item id settles ties when a note occurs more than once.
const char Q_ConferenciaManifesto_SQL[] =
    "SELECT /*PRG# 14960*/ f.numero_ctrc, CAST('U' AS varchar(1)) serie_conhecimento, ns.nota_saida, "
    "ns.serie serie_nota, ns.valor_total, f.placa, m.numero_manifesto, m.id_manifesto_carga, cl.razao_social cliente, "
    "e.razao_social empresa, m.observacao, ce.descricao cidade_empresa "
    "FROM velmo_pec.manifesto_carga m JOIN velmo_pec.frete_ctrc f ON f.id_frete_ctrc = m.id_frete_ctrc "
    "JOIN velmo_pec.item_manifesto_carga i ON i.id_manifesto_carga = m.id_manifesto_carga "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida "
    "LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade "
    "WHERE m.id_frete_ctrc = CAST(:id_frete_ctrc AS numeric) "
    "ORDER BY m.numero_manifesto, ns.nota_saida, i.id_item_manifesto_carga";
// Marks all manifests of the bill at once, since it filters by bill and not by manifest. The
// bill's own situacao is a separate update, Impresso_SQL.
const char ManifestosImpressos_SQL[] =
    "UPDATE /*PRG# 14960*/ velmo_pec.manifesto_carga SET situacao = 'I' WHERE id_frete_ctrc = CAST(:id_frete_ctrc AS numeric)";
// Does what VoltaPendente_SQL does and also withdraws the release. situacao_cte is not touched, so
// a 'D' set by LiberaEmissao_SQL remains.
const char LiberaAlteracao_SQL[] =
    "UPDATE /*PRG# 14960*/ velmo_pec.frete_ctrc SET situacao = 'P', alterado = 1, liberado = 0 "
    "WHERE id_frete_ctrc = CAST(:id_frete_ctrc AS numeric)";

// The code is stored as text and compared as a number, so 41 finds '41' and also '041'. The CASE
// makes the cast run only on text made of digits; with a plain AND, PostgreSQL could evaluate the
// cast first and fail on a code such as 'A1'. Other texts give NULL and do not match.
const char Q_SituacaoTributaria_SQL[] =
    "SELECT /*PRG# 14960*/ s.codigo_situacao_tributaria, s.codigo_tipo_reducao FROM velmo_fis.situacao_tributaria s "
    "WHERE CASE WHEN s.codigo_situacao_tributaria ~ '^[0-9]+$' THEN CAST(s.codigo_situacao_tributaria AS numeric) END "
    "= CAST(:CODIGO AS numeric)";
// The comparison is exact, so 5353 does not find a row stored as 5353.1. A code that exists with
// another operacao returns no row, just like an unknown code.
const char Q_NaturezaOperacaoSaida_SQL[] =
    "SELECT /*PRG# 14960*/ n.codigo_natureza_operacao, n.operacao, n.tipo_natureza, n.nome "
    "FROM velmo_mat.natureza_operacao n "
    "WHERE n.codigo_natureza_operacao = CAST(:CFOP AS numeric) AND n.operacao = 'S'";
// Checks that the trip belongs to this driver and this plate. All three must agree, and a NULL in
// any of them gives no row. The plate is compared as plain text, so case and separators must be
// the same as in the trip.
const char Q_ViagemTransportadora_SQL[] =
    "SELECT /*PRG# 14960*/ v.id_viagem_transportadora FROM velmo_ven.viagem_transportadora v "
    "WHERE v.id_viagem_transportadora = CAST(:VIAGEM AS numeric) AND v.codigo_motorista = CAST(:MOTORISTA AS numeric) "
    "AND v.placa_veiculo = CAST(:PLACA AS varchar)";
// No row means that the vehicle is unknown; a row with a NULL rntrc means that it is registered
// without one.
const char Q_RntrcVeiculo_SQL[] =
    "SELECT /*PRG# 14960*/ e.codigo_equipamento, e.rntrc FROM velmo_fro.equipamento e "
    "WHERE e.codigo_equipamento = CAST(:VEICULO AS numeric)";
// Reads the flag from the category set in the company's categoria_frete_saida. Without that
// parameter the inner join gives no row, which the caller must tell apart from a flag that is
// empty.
const char Q_Registro70_SQL[] =
    "SELECT /*PRG# 14960*/ c.registro_70 FROM velmo_ven.parametros p "
    "JOIN velmo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.categoria_frete_saida "
    "WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";

// Each constant defined above has one line here, under the same Fretes_CTRC group. A new statement
// needs its own line to enter the catalog, and a renamed one must be changed in both places.
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Fretes_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Fretes_Romaneio_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Upd_Fretes_Insert_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Upd_Fretes_Modify_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Upd_Fretes_Delete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Empresa_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Parametros_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_PropriedadeRural_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_ConferenciaManifesto_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, ManifestosImpressos_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, CancelaFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, DesfazerNota_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, VoltaPendente_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Verifica_Coligada_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Terceiros_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_TitulosFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, GeraNota_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, LiberaEmissao_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Impresso_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, LiberaAlteracao_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_SituacaoTributaria_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_NaturezaOperacaoSaida_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_ViagemTransportadora_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_RntrcVeiculo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC, Q_Registro70_SQL);

}  // namespace freight
