-- The receivable title a credit-bureau item's slip is made from: the item's company, customer,
-- species, dates, value and numbers, in the slip settings of the item's first document. Its key
-- is stored in the item's sequencial_titulo_gerado; the caller deletes the title afterwards.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_serasa_pefin_item__gera_boleto_pefin(p_id_serasa_pefin_item numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_item  velmo_fin.serasa_pefin_item%ROWTYPE;
  v_doc   velmo_fin.titulo_receber%ROWTYPE;
  v_chave numeric;
BEGIN
  SELECT * INTO v_item FROM velmo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item de negativação % não encontrado.', p_id_serasa_pefin_item;
  END IF;
  SELECT t.* INTO v_doc
    FROM velmo_fin.serasa_pefin_item_documento d
    JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
   WHERE d.id_serasa_pefin_item = p_id_serasa_pefin_item
   ORDER BY t.sequencial_titulo_receber
   LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O item de negativação % não possui títulos.', p_id_serasa_pefin_item;
  END IF;
  v_chave := nextval('velmo_fin.sq_titulo_receber');
  v_doc.sequencial_titulo_receber := v_chave;
  v_doc.codigo_empresa := COALESCE(v_item.codigo_empresa, v_doc.codigo_empresa);
  v_doc.codigo_cliente := COALESCE(v_item.codigo_cliente, v_doc.codigo_cliente);
  v_doc.codigo_especie := COALESCE(v_item.codigo_especie, v_doc.codigo_especie);
  v_doc.id_especie_cobranca := COALESCE(v_item.id_especie_cobranca, v_doc.id_especie_cobranca);
  v_doc.data_emissao := v_item.data_emissao;
  v_doc.data_vencimento := v_item.data_vencimento;
  v_doc.valor := v_item.valor_boleto;
  v_doc.numero_titulo := v_item.numero_titulo;
  v_doc.numero_titulo_banco := v_item.numero_titulo_banco;
  v_doc.valor_recebido := 0;
  v_doc.data_baixa := NULL;
  INSERT INTO velmo_fin.titulo_receber SELECT v_doc.*;
  UPDATE velmo_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_chave WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN v_chave;
END $$;
