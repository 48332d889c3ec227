/*
 * Holds the SQL of the order-based forms: a note query each for Gelmaro and Ostravel, the
 * carrier's entity lookup, and the updates made to notes and lots. Both note queries take an array
 * of note ids, return the notes by number and share most of their column aliases, because the
 * engine reads fields by name whichever query ran; an alias must therefore keep its name in both.
 * Customer and order are inner joins, so a note lacking either gives no row, while carrier, city
 * and load may be missing. Freight type C becomes 1 and any other value, NULL included, becomes 2.
 */
#include "printing/MotorNotaSaidaPedido_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// The order is the note's own, its load the order's; the carrier the note's (outer).
const char Notas_Gelmaro_SQL[] =
    "SELECT /*PRG#6466*/ nota_saida.sequencial_nota_saida, nota_saida.nota_saida, nota_saida.situacao, nota_saida.codigo_empresa, "
    "nota_saida.sequencial_pedido, nota_saida.data_saida, nota_saida.data_emissao, nota_saida.total_produtos, nota_saida.valor_total, "
    "nota_saida.observacoes, nota_saida.desconto, nota_saida.valor_frete AS frete, nota_saida.despesas_acessorias, "
    "nota_saida.observacoes_corpo, nota_saida.observacoes_adicionais, nota_saida.quantidade_volumes, nota_saida.especie_volumes, "
    "nota_saida.marca, CAST(CASE WHEN nota_saida.tipo_frete = 'C' THEN '1' ELSE '2' END AS varchar(1)) AS tipo_frete, "
    "nota_saida.peso_bruto, nota_saida.peso_liquido, "
    "cli.razao_social AS razao_social_cliente, CAST(cli.endereco || ' ' || cli.numero AS varchar(130)) AS endereco_cliente, "
    "cli.bairro AS bairro_cliente, cli.cgc AS cgc_cliente, cli.inscricao_estadual AS inscricao_estadual_cliente, "
    "cli.telefone AS fone_cliente, cic.descricao AS cidade_cliente, cli.cep AS cep_cliente, cli.tipo_pessoa, cli.uf AS uf_cliente, "
    "cli.suframa, nota_saida.sequencial_transportadora, "
    "CAST(CASE WHEN nota_saida.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE tra.razao_social END AS varchar(100)) "
    " AS razao_social_transportadora, CAST(tra.endereco || ' ' || COALESCE(tra.numero, '') AS varchar(130)) AS endereco_transportadora, "
    "tra.bairro AS bairro_transportadora, cit.descricao AS cidade_transportadora, cit.uf AS uf_transportadora, "
    "tra.cgc AS cgc_transportadora, tra.inscricao_estadual AS inscricao_estadual_transp, "
    "ped.pedido_cliente, ped.observacao_nota, ped.desconto_especial, rom.placa_veiculo, "
    "velmo_ven.codigo_natureza(nota_saida.sequencial_nota_saida) AS codigo_natureza_operacao, "
    "velmo_ven.descricao_natureza(nota_saida.sequencial_nota_saida) AS descricao_natureza_operacao, "
    "velmo_fis.aliquota_icms(nota_saida.sequencial_nota_saida) AS aliquota_icms, "
    "velmo_fis.base_icms(nota_saida.sequencial_nota_saida) AS base_icms, "
    "velmo_fis.valor_icms(nota_saida.sequencial_nota_saida) AS imposto_icms, "
    "velmo_fis.valor_ipi(nota_saida.sequencial_nota_saida) AS valor_total_ipi "
    "FROM velmo_mat.nota_saida "
    "JOIN velmo_fin.cliente cli ON cli.codigo_cliente = nota_saida.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cic ON cic.id_cidade = cli.codigo_cidade "
    "JOIN velmo_ven.pedido ped ON ped.sequencial_pedido = nota_saida.sequencial_pedido "
    "LEFT JOIN velmo_ven.transportadora tra ON tra.sequencial_transportadora = nota_saida.sequencial_transportadora "
    "LEFT JOIN velmo_fin.cidade cit ON cit.id_cidade = tra.codigo_cidade "
    "LEFT JOIN velmo_ven.romaneio rom ON rom.sequencial_romaneio = ped.sequencial_romaneio "
    "WHERE nota_saida.sequencial_nota_saida = ANY (CAST(:lista_notas AS numeric[])) "
    "ORDER BY nota_saida.nota_saida";
// Used when the note query did not bring the entity along. The inner join gives no row for a
// carrier without an entity, and valorPedido then keeps the carrier's CNPJ it had already put in
// the text. The bound name is sequencial_transp, shorter than the column it is compared with.
const char Entidade_Transportadora_SQL[] =
    "SELECT /*PRG#6466*/ e.tipo_entidade, e.cpf_cnpj FROM velmo_ven.entidade e JOIN velmo_ven.transportadora t "
    "ON e.id_entidade = t.id_entidade WHERE t.sequencial_transportadora = CAST(:sequencial_transp AS numeric)";
// Sets the situation and leaves the series alone. The former situation is not tested, so running
// it again for the same note gives the same result.
const char Marca_Nota_Situacao_SQL[] =
    "UPDATE /*PRG#6466*/ velmo_mat.nota_saida SET situacao = 'I' "
    "WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";
// Differs from the statement above in also writing the fixed series U over whatever series the
// note had; use it only for notes that must end up in that series.
const char Marca_Nota_Formulario_SQL[] =
    "UPDATE /*PRG#6466*/ velmo_mat.nota_saida SET situacao = 'I', serie = 'U' "
    "WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";
// When the note names a rural property, the address, city, state, postcode, telephone and state
// registration come from the property, while name, CNPJ and person type stay the customer's. The
// property's address is its name, a hyphen and its street, and its district is a single blank. The
// driver is the load's typed name or, if that is empty, the employee's. FATOR_INDICE takes the
// order's first title by number: 1 for REAL, else the index value on the issue date; without a
// title or a value it is 1, so multiplying by it changes nothing.
const char Notas_Ostravel_SQL[] =
    "SELECT /*PRG #6467*/ n.sequencial_nota_saida, n.nota_saida, n.situacao, n.data_saida, n.data_emissao, n.total_produtos, "
    "n.valor_total, n.observacoes, n.desconto, n.valor_frete AS frete, n.despesas_acessorias, n.observacoes_corpo, "
    "n.observacoes_adicionais, n.quantidade_volumes, n.especie_volumes, n.marca, n.peso_bruto, n.peso_liquido, "
    "CAST(CASE WHEN n.tipo_frete = 'C' THEN '1' ELSE '2' END AS varchar(1)) AS tipo_frete, "
    "p.codigo_empresa, p.sequencial_pedido, p.pedido_cliente, p.observacao_nota, p.desconto_especial, p.numero_pedido, "
    "r.placa_veiculo, c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, c.tipo_pessoa, c.suframa, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN c.inscricao_estadual ELSE pr.inscricao_estadual END AS varchar(20)) "
    " AS inscricao_estadual_cliente, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN c.telefone ELSE pr.telefone END AS varchar(20)) AS fone_cliente, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN cic.descricao ELSE pr.cidade END AS varchar(60)) AS cidade_cliente, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN c.cep ELSE pr.cep END AS varchar(9)) AS cep_cliente, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN c.uf ELSE pr.uf END AS varchar(2)) AS uf_cliente, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN c.endereco || ' ' || COALESCE(c.numero, '') "
    " ELSE pr.nome || '-' || COALESCE(pr.endereco, '') END AS varchar(210)) AS endereco_cliente, "
    "CAST(CASE WHEN pr.id_propriedade_rural IS NULL THEN c.bairro ELSE ' ' END AS varchar(60)) AS bairro_cliente, "
    "n.sequencial_transportadora, "
    "CAST(CASE WHEN n.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE t.razao_social END AS varchar(100)) "
    " AS razao_social_transportadora, "
    "CAST(COALESCE(NULLIF(r.nome_motorista, ''), f.nome) AS varchar(100)) AS nome_motorista, "
    "CAST(CASE WHEN n.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE t.razao_social END || ' - ' "
    " || COALESCE(NULLIF(r.nome_motorista, ''), f.nome, '') AS varchar(210)) AS transportatora_e_motorista, "
    "CAST(t.endereco || ' ' || COALESCE(t.numero, '') AS varchar(130)) AS endereco_transportadora, "
    "t.bairro AS bairro_transportadora, cit.descricao AS cidade_transportadora, cit.uf AS uf_transportadora, "
    "t.cgc AS cgc_transportadora, t.inscricao_estadual AS inscricao_estadual_transp, "
    "e.id_entidade AS id_entidade_transp, e.tipo_entidade AS tipo_entidade_transp, e.cpf_cnpj AS cpf_cnpj_transp, "
    "velmo_ven.codigo_natureza(n.sequencial_nota_saida) AS codigo_natureza_operacao, "
    "velmo_ven.descricao_natureza(n.sequencial_nota_saida) AS descricao_natureza_operacao, "
    "velmo_fis.aliquota_icms(n.sequencial_nota_saida) AS aliquota_icms, "
    "velmo_fis.base_icms(n.sequencial_nota_saida) AS base_icms, "
    "velmo_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms, "
    "velmo_fis.valor_ipi(n.sequencial_nota_saida) AS valor_total_ipi, "
    "COALESCE((SELECT CASE WHEN upper(i.descricao) = 'REAL' THEN 1 ELSE velmo_fin.valor_indice(tr.codigo_indice, n.data_emissao) END "
    "  FROM velmo_fin.relacionamento_titulo_receber rt "
    "  JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "  JOIN velmo_fin.indice i ON i.codigo_indice = tr.codigo_indice "
    "  WHERE rt.sequencial_pedido = p.sequencial_pedido ORDER BY tr.numero_titulo LIMIT 1), 1) AS fator_indice "
    "FROM velmo_mat.nota_saida n "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cic ON cic.id_cidade = c.codigo_cidade "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
    "LEFT JOIN velmo_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora "
    "LEFT JOIN velmo_fin.cidade cit ON cit.id_cidade = t.codigo_cidade "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = t.id_entidade "
    "LEFT JOIN velmo_agr.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural "
    "WHERE n.sequencial_nota_saida = ANY (CAST(:lista_notas AS numeric[])) "
    "ORDER BY n.nota_saida";
// Writes the note's number as the document of the stock movements tied to the order's lots. The
// path runs from the order to its items, from these to their lots and from each lot to its
// movement, so movements of other orders stay as they are and an order without lots changes
// nothing. The rows are chosen by order and not by note: if the statement runs again for another
// note of the same order, the later number replaces the earlier one. The number is cast to text
// for the document column.
const char Documento_Lotes_Pedido_SQL[] =
    "UPDATE /*PRG #6467*/ velmo_ven.conta_corrente_produto cc SET documento = CAST(:nota_saida AS varchar) "
    "FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido "
    "WHERE i.sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "AND cc.sequencial_conta_corrente_produto = l.sequencial_conta_corrente";

// The catalog entry uses the constant's own identifier, so renaming a text above means renaming it
// here as well. The six entries share the name MotorNotaSaida with those of the Palvint texts, so
// a new constant needs an identifier that neither group uses.
VELMO_SQL_CATALOG(MotorNotaSaida, Notas_Gelmaro_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Entidade_Transportadora_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Marca_Nota_Situacao_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Marca_Nota_Formulario_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Notas_Ostravel_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Documento_Lotes_Pedido_SQL);

}  // namespace printing
